#pragma once

// Puts into the current private folders and secret store what a returning
// user has: an account signed in by name and password against the service
// that TAVLO_API_BASE_URL names, selected, with its home timeline loaded once
// and stored. Returns 0 when all of it is in place.
int storeAccountWithHomeTimeline(int argc, char* argv[]);

class QProcessEnvironment;

// Runs this program again with --store-home, which calls
// storeAccountWithHomeTimeline, in the environment given. True when it stored all.
bool storeAccountWithHomeTimelineIn(const QProcessEnvironment& environment);
