/*
 * Builds fixture paths from an environment variable, falling back to a relative default, and sets
 * an environment variable for one scope, putting back its earlier value or removing it afterwards.
 */
#pragma once
// Helpers of the media device tests: fixture paths and scoped environment
// variables (pumping the event loop: support/pump.h).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "support/pump.h"

namespace sonari::test {

// With the variable unset, "tone.mp3" gives "fixtures/media/tone.mp3", relative to the working
// directory.
inline std::string MediaFixture(const std::string& name) {
    const char* dir = std::getenv("SONARI_MEDIA_FIXTURES");
    return std::string(dir ? dir : "fixtures/media") + "/" + name;
}

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied before setenv, which may overwrite what getenv pointed to.
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    // Copies are deleted, since each copy would restore the variable again.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object, as string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace sonari::test
