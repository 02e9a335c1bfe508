/*
 * Warnings and errors stay twice as long as info and success toasts.
 */
#include "shell/ui/dialogs/SnackBarContentType.h"

namespace tavlo::SnackBarContentType {

int durationMilliseconds(Type type)
{
    return type == Warning || type == Error ? 3200 : 1600;
}

} // namespace tavlo::SnackBarContentType
