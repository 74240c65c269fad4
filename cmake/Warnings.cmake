# House warnings, applied to every target of ours through sonari_warnings.
add_library(sonari_warnings INTERFACE)
target_compile_options(sonari_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wimplicit-fallthrough -Werror=format-security)
if(SONARI_WERROR)
  target_compile_options(sonari_warnings INTERFACE -Werror)
endif()

# Sanitizers for the asan-ubsan preset.
option(SONARI_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(SONARI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer for the tsan preset (the device's decode thread, audio
# callback and UI thread; tests/tsan.supp names what uninstrumented system
# libraries do behind our back).
option(SONARI_TSAN "Build with ThreadSanitizer" OFF)
if(SONARI_TSAN)
  if(SONARI_SANITIZE)
    message(FATAL_ERROR "SONARI_TSAN and SONARI_SANITIZE exclude each other")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
