/*
 * Checks that the online update entry appears only when its library can be loaded, and that the
 * library is unloaded after the call, even when the call throws.
 */
#include "support/OnlUpd.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace {

std::string Fixture(const char* name)
{
    return (std::filesystem::path(CORVANE_BIN_DIR).parent_path() / "fixtures" / "updatekit" / name).string();
}

bool StillLoaded(const std::string& library)
{
    // RTLD_NOLOAD yields a handle only if the library is already in the process. That handle adds
    // a reference, so it has to be closed again.
    void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

}  // namespace

TEST(OnlUpd, MissingLibraryHidesTheEntry)
{
    // The same -4 is returned for a library that lacks the export.
    EXPECT_EQ(ExecOnlineUpdate(), -4);
    bool added = false;
    EXPECT_FALSE(CheckOnlineUpdate([&](const std::string&) { added = true; }));
    EXPECT_FALSE(added);
}

TEST(OnlUpd, PresentLibraryIsCalledAndUnloaded)
{
    const std::string library = Fixture("libupdatekit.so");
    ASSERT_TRUE(std::filesystem::exists(library)) << library;
    std::string caption;
    EXPECT_TRUE(CheckOnlineUpdate(library, [&](const std::string& text) { caption = text; }));
    EXPECT_EQ(caption, "Online-Update");
    EXPECT_EQ(ExecOnlineUpdate(library), 42);
    EXPECT_FALSE(StillLoaded(library));
}

TEST(OnlUpd, LibraryWithoutExportOrRaisingExport)
{
    EXPECT_EQ(ExecOnlineUpdate(Fixture("libupdatekit-noexport.so")), -4);
    const std::string raising = Fixture("libupdatekit-raises.so");
    // The exception must reach the caller, and the unloading must still take place.
    EXPECT_THROW(ExecOnlineUpdate(raising), std::runtime_error);
    EXPECT_FALSE(StillLoaded(raising));
}
