#pragma once
#include <string>
#include <string_view>

// Replaces the file at path with content so that a crash or power cut at any moment leaves
// either the old file or the complete new one: the content goes to "<path>.tmp-XXXXXX" in the
// same folder, is synced, renamed over path, and the folder is synced. On any failure before
// the rename the temporary file is removed, the old file is untouched and the answer is false.
// A failed sync of the folder after the rename also answers false (the new file is in place but
// may not survive a power cut).
bool WriteFileAtomically(const std::string& path, std::string_view content);

// Removes the temporary files an interrupted WriteFileAtomically(path, ...) left behind.
void SweepStaleTemporaries(const std::string& path);
