#pragma once
class DeviceBackend;

namespace DeviceLoader {

// The devices plugin (kavelo-devices beside the executable), loaded at the
// first call; null, with a debug line, when it cannot be loaded.
DeviceBackend *backend();

} // namespace DeviceLoader
