#pragma once
#include <string>
#include <string_view>

// Replaces the file at path with content so that a crash or power cut at any moment leaves
// either the old file or the complete new one: the content goes to "<file>.tmp-XXXXXX" in the
// file's folder, is synced, renamed over the file, and the folder is synced. When path is a
// link, the file is the link's final target: the link stays and the target is replaced in the
// target's folder. On any failure before the rename the temporary file is removed, the old file
// is untouched and the answer is false. A failed sync of the folder after the rename also
// answers false (the new file is in place but may not survive a power cut).
// A file the user may not write is kept and the answer is false: the access check refuses it,
// or it has no write permission bit at all (which counts for root too, whom the access check
// never refuses). Anything but a regular file (a device node, a FIFO, a socket, a folder) is
// kept and the answer is false.
bool WriteFileAtomically(const std::string& path, std::string_view content);

// Removes the temporary files an interrupted WriteFileAtomically(path, ...) left behind, beside
// the link's final target when path is a link.
void SweepStaleTemporaries(const std::string& path);
