#pragma once
// The environment every test runs in: Qt on the offscreen platform, SDL's
// dummy audio driver, and the user's folders (config, data, cache, runtime)
// moved into a temporary folder of the run, so nothing a test does (Qt's
// dialogs remember their last folder, for one) reaches the real home.

#include "support/temp_dir.h"

namespace sonari::test {

// Sets the variables; `home` must outlive the run.
void PrepareTestEnvironment(const TempDir& home);

}  // namespace sonari::test
