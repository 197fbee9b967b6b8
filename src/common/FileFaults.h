// A seam for tests: the steps of a save at which a test makes the system call fail (or the
// process stop) to prove that a failure anywhere leaves the user's files whole.
#pragma once

#include <functional>
#include <string>

namespace tk::filefaults {

enum class Step {
    CreateTemp, // a temporary file is made beside the target
    WriteTemp,  // the new bytes go into it
    SyncTemp,   // and are synced
    WriteNote,  // the note of a pair replacement is put in place
    Replace,    // the temporary file is renamed over the target
    SyncFolder, // the folder is synced after a rename
    PutBack,    // the first file of a pair gets its old bytes back
    RemoveNote, // the note of a finished pair is removed
    ReadChunk,  // a piece of a file is read (on whatever thread reads it)
    Link,       // a file is given a second name by a hard link (EPERM: a file system without)
};

// Called before each step with the target's path: 0 lets the step run, any other value is
// the errno the step then fails with. An empty hook (the default) lets every step run.
using Hook = std::function<int(Step step, const std::string& target)>;
void setHook(Hook hook);

} // namespace tk::filefaults
