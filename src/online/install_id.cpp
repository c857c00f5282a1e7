#include "online/install_id.h"

std::string InstallIdentifier(int) { return {}; }
