# Tests of the position, volume and status displays.
sonari_add_test(NAME app_display_logic_test CORE
  SOURCES display_logic_test.cpp
  LIBS sonari_app_core)

sonari_add_test(NAME app_display_window_test
  SOURCES display_window_test.cpp
  LIBS sonari_app_ui sonari_platform_fake sonari_media_fake)
