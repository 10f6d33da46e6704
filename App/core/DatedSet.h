// A dated set: the files one log save writes into a log folder, all named prefix + file name. A set
// appears only whole: while it is written a marker "<prefix>INCOMPLETE" stands beside it, held locked
// by its writer. A marker that nobody holds belongs to a writer that was killed (or lost its power):
// that set is removed at the next start and before an archive is made; an archive leaves out the
// files of a set that is still being written.
#pragma once

#include <string>
#include <vector>

class CDatedSetMarker {
public:
    CDatedSetMarker() = default;
    ~CDatedSetMarker();  // without Complete the marker stays and the set counts as incomplete
    CDatedSetMarker(const CDatedSetMarker&) = delete;
    CDatedSetMarker& operator=(const CDatedSetMarker&) = delete;

    // Marks the set of prefix in folder (ending with '/') as being written; false when it cannot.
    bool Begin(const std::string& folder, const std::string& prefix);
    // The set is whole: its marker goes.
    void Complete();

private:
    std::string m_path;
    int m_fd = -1;
};

inline constexpr const char* kIncompleteSetMarker = "INCOMPLETE";

// Removes every set in folder whose writer is gone (marker there, held by nobody), marker last.
void RemoveIncompleteSets(const std::string& folder);
// The prefixes of the sets in folder that are being written now.
std::vector<std::string> SetsBeingWritten(const std::string& folder);
