/*
 * Registers the application environment with GoogleTest during static initialisation, before main
 * runs.
 */
#include "common/WidgetTestSupport.h"

[[maybe_unused]] static auto* const Environment =
    ::testing::AddGlobalTestEnvironment(new widgettest::ApplicationEnvironment);
