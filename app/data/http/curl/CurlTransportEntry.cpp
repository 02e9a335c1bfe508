#include "data/http/curl/CurlTransport.h"

// What the network transport resolves once it has loaded this library.
extern "C" Q_DECL_EXPORT tavlo::Transport* tavloCreateCurlTransport()
{
    return new tavlo::CurlTransport();
}
