// The settings store in place of the Windows registry: a current-user and a
// local-machine root, each an INI file, with keys and value names spelled as
// on Windows ("Software\Quorlin\Corvane", "PreferUnits"). Key paths and value
// names compare without regard to case; raw-byte values stay bytes.
#pragma once

#include "support/Exception.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSettings;

enum TRegRoot { rrCurrentUser, rrLocalMachine };

enum TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

class COREKIT_EXPORT ERegistryException : public Exception {
public:
    explicit ERegistryException(const std::string& message);
    ~ERegistryException() override;
};

// Opens keys below one root, reads and writes the values of the open key.
// Every write is stored at once; a write that cannot be stored raises
// ERegistryException and leaves the stored value as it was.
class COREKIT_EXPORT TRegistry {
public:
    explicit TRegistry(TRegRoot root = rrCurrentUser);
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    // The INI file behind a root. Default: $CORVANE_REGISTRY_DIR/user.ini and
    // machine.ini when that variable is set, else the user's and the system's
    // Qt configuration file of Quorlin/Corvane. An empty name restores the default.
    static void SetRootFile(TRegRoot root, const std::string& fileName);
    static std::string RootFile(TRegRoot root);

    TRegRoot RootKey() const { return FRoot; }
    void SetRootKey(TRegRoot root);

    // A key path beginning with "\" starts at the root, any other continues
    // from the open key.
    bool OpenKey(std::string_view key, bool canCreate);
    bool OpenKeyReadOnly(std::string_view key);
    void CloseKey();
    const std::string& CurrentPath() const { return FCurrentPath; }
    bool ReadOnly() const { return FReadOnly; }

    bool KeyExists(std::string_view key) const;
    bool CreateKey(std::string_view key);
    // Removes the key with all its sub-keys and values.
    bool DeleteKey(std::string_view key);
    // Names of the direct sub-keys and of the values of the open key.
    std::vector<std::string> GetKeyNames() const;
    std::vector<std::string> GetValueNames() const;

    // Value names: "" is the key's default value.
    bool ValueExists(std::string_view name) const;
    bool DeleteValue(std::string_view name);
    TRegDataType GetDataType(std::string_view name) const;
    // Bytes of the value (strings with their terminating NUL); -1 when missing.
    int GetDataSize(std::string_view name) const;

    // Empty for a missing value; raises for a raw-byte value.
    std::string ReadString(std::string_view name) const;
    // Raise for a missing value and for one that is not a number.
    int ReadInteger(std::string_view name) const;
    bool ReadBool(std::string_view name) const;
    // Raises for a missing value and for one that is not raw bytes.
    std::string ReadBinaryData(std::string_view name) const;

    void WriteString(std::string_view name, std::string_view value);
    void WriteInteger(std::string_view name, int value);
    void WriteBool(std::string_view name, bool value);
    void WriteBinaryData(std::string_view name, std::string_view bytes);

private:
    std::unique_ptr<QSettings> Store() const;
    std::string Resolve(std::string_view key) const;
    void CheckWritable(std::string_view name) const;

    TRegRoot FRoot;
    std::string FCurrentPath;
    bool FKeyOpen = false;
    bool FReadOnly = false;
};
