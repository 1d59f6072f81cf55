// The second half of every save: complete temporary files are made durable,
// then each replaces its target with backups, then each folder is synced.
// A single save is a batch of one. Saving many files as one batch makes them
// durable together (one wait for the disk instead of one per file), still so
// that after a crash every target is its old or its new complete version.
#pragma once

#include "corvane1_export.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// A complete temporary file waiting to replace its target.
struct TPendingSave {
    std::string FileName;  // as the saver named it, for messages
    std::string Target;    // the file replaced (symbolic links followed, unless FollowLinks)
    bool FollowLinks = false;  // Target is the name as given: the batch follows its links
    std::string TempFileName;  // empty: an unnamed file, reached through Handle
    int Handle = -1;  // -1: not yet created; the batch writes Bytes into a new file
    bool NewFileMode = false;  // the file already has the mode a new file gets
    bool MakeBackups = true;
    size_t Tag = 0;  // the batch scope's tag when the file was closed
    std::string Bytes;
};

struct TSaveOutcome {
    size_t Tag = 0;
    std::string FileName;
    std::exception_ptr Error;  // null: the file is in place
};

class CORVANE1_EXPORT TSaveBatch {
public:
    TSaveBatch() = default;
    // Files never committed are discarded: their targets stay as they were.
    ~TSaveBatch();
    TSaveBatch(const TSaveBatch&) = delete;
    TSaveBatch& operator=(const TSaveBatch&) = delete;

    // While a scope is alive, writers closed on its thread join `batch`
    // (marked with `tag`) instead of replacing their targets at once.
    class CORVANE1_EXPORT TScope {
    public:
        TScope(TSaveBatch& batch, size_t tag);
        ~TScope();
        TScope(const TScope&) = delete;
        TScope& operator=(const TScope&) = delete;

    private:
        TSaveBatch* FPreviousBatch;
        size_t FPreviousTag;
    };
    // The batch of this thread's innermost scope, or null.
    static TSaveBatch* Current();
    static size_t CurrentTag();

    // Creates the temporary file for `file` in its target's folder: unnamed
    // where the file system allows, else "crv" and six characters. Raises
    // naming the file.
    static void CreateTemporaryFile(TPendingSave& file);
    // The file that saving `path` replaces: symbolic links are followed (a
    // relative link from its own folder), so that the link itself stays a
    // link. Raises naming `path` on a loop of links.
    static std::string FollowLinks(const std::string& path);

    // Takes over the file (its handle included). Safe from any thread.
    void Add(TPendingSave file);
    // Discards the waiting files of `tag`.
    void Withdraw(size_t tag);
    size_t Size() const;

    // Commits the waiting files whose tag `which` accepts (all without it), in
    // tag order; the others go on waiting. One outcome per file committed.
    std::vector<TSaveOutcome> Commit(const std::function<bool(size_t tag)>& which = {});

private:
    mutable std::mutex FMutex;
    std::vector<TPendingSave> FFiles;
};
