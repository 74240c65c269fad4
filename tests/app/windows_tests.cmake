# Tests of the windows and the transport rules.
sonari_add_test(NAME app_play_rules_test CORE
  SOURCES play_rules_test.cpp
  LIBS sonari_app_core)

sonari_add_test(NAME app_main_play_test
  SOURCES main_play_test.cpp main_window_test.cpp main_meter_test.cpp
  LIBS sonari_app_ui sonari_platform_fake sonari_media_fake)
