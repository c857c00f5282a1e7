#pragma once
#include <filesystem>
#include <string>
#include <vector>

// The names of the machine's fixed disks under <root>/sys/block: the disk that holds the root
// filesystem (after <root>/proc/self/mountinfo) first, the others by name. Removable disks,
// disks attached over USB and virtual block devices (loop, ram, device-mapper, ...) are left
// out, so a stick plugged in at start-up changes nothing.
std::vector<std::string> FixedDisks(const std::filesystem::path& root);
