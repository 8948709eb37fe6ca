#pragma once

// Starts and stops the toolkit beneath the platform. Internal to platform/ui and its tests.
class WToolkit {
public:
    // Starts the toolkit unless it runs already. Returns false when it cannot start (no display).
    static bool Start();
    static bool Running();
    // Stops a toolkit that Start started.
    static void Stop();
};
