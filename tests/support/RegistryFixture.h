// Points both registry roots at INI files in a fresh temporary folder for the
// length of a test, so that no test reads or writes the user's configuration.
#pragma once

#include "common/TestSupport.h"
#include "support/Registry.h"

#include <gtest/gtest.h>

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TRegistry::SetRootFile(rrCurrentUser, UserFile());
        TRegistry::SetRootFile(rrLocalMachine, MachineFile());
    }
    void TearDown() override
    {
        TRegistry::SetRootFile(rrCurrentUser, {});
        TRegistry::SetRootFile(rrLocalMachine, {});
    }

    std::string UserFile() const { return FDir.File("user.ini"); }
    std::string MachineFile() const { return FDir.File("machine.ini"); }

    // Writes values of the local-machine root as an installer would.
    void SetMachineValue(const std::string& key, const std::string& name, const std::string& value)
    {
        TRegistry registry(rrLocalMachine);
        ASSERT_TRUE(registry.OpenKey(key, true));
        registry.WriteString(name, value);
    }

    testsupport::TempDir FDir;
};
