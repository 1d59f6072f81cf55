/*
 * Emulates a registry tree on flat INI sections: the hierarchy exists only in the section names,
 * so parents and sub-keys are found by comparing path prefixes. A TRegistry keeps just a root, a
 * path and a read-only flag. Each access to values opens a fresh store, enters the section that
 * GroupOf picks and looks the entry up with FindValue. Changes are synced at once and the store's
 * status decides between success and putting the old state back.
 */
#include "support/Registry.h"

#include "support/Strings.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

// Layout of a root file: one INI section per key, named by the key's full path
// ("Software\Quorlin\Corvane"); the key's values are the section's entries.
// Names are percent-encoded where QSettings would read "/" as a group
// separator; "@" holds the default value and "@Key" marks a key created
// without values, so that it exists like an empty registry key.

namespace {

const QString DefaultValueName = QStringLiteral("@");
const QString KeyMarker = QStringLiteral("@Key");

// Indexed by TRegRoot; an empty entry means that no file was chosen for that root.
std::array<std::string, 2>& RootFileOverrides()
{
    static std::array<std::string, 2> files;
    return files;
}

// "%" is encoded too, so that Decode can reverse the result: "a/b%" becomes "a%2Fb%25". With
// protectAt a leading "@" is encoded as well, so a value really named "@Key" is stored as "%40Key"
// and cannot collide with the marker.
std::string Encode(std::string_view name, bool protectAt)
{
    std::string result;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '%')
            result += "%25";
        else if (c == '/')
            result += "%2F";
        else if (c == '@' && i == 0 && protectAt)
            result += "%40";
        else
            result.push_back(c);
    }
    return result;
}

std::string Decode(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned value = 0;
        if (text[i] == '%' && i + 2 < text.size()) {
            const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
            // Both digits must be consumed. In "%4z" parsing stops after the 4, so the percent
            // sign is kept as literal text, as it is near the end of the text.
            if (error == std::errc() && end == text.data() + i + 3) {
                result.push_back(static_cast<char>(value));
                i += 2;
                continue;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}

QString EncodeValueName(std::string_view name)
{
    return name.empty() ? DefaultValueName : QString::fromStdString(Encode(name, true));
}

// Split at backslashes, drop empty steps, join again: "\A\\B\" -> "A\B".
std::string NormalizePath(std::string_view path)
{
    std::string result;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start) {
            if (!result.empty())
                result.push_back('\\');
            result.append(path.substr(start, end - start));
        }
        // Without a further backslash end is path.size(), so start passes the size and the loop
        // ends.
        start = end + 1;
    }
    return result;
}

// The section that holds a key: the stored spelling when one matches without
// regard to case, else the encoded path.
QString GroupOf(QSettings& store, const std::string& path)
{
    // The root has no section of its own; an empty group leaves the store at its top level.
    if (path.empty())
        return {};
    // childGroups lists groups below the current one, so GroupOf must run before beginGroup.
    // Reusing the stored spelling keeps "software" from starting a second section beside
    // "Software".
    for (const QString& group : store.childGroups())
        if (SameText(Decode(group.toStdString()), path))
            return group;
    return QString::fromStdString(Encode(path, false));
}

// The stored entry name of a value of the current group, if the value exists.
std::optional<QString> FindValue(QSettings& store, std::string_view name)
{
    const QString wanted = EncodeValueName(name);
    if (store.contains(wanted))
        return wanted;
    for (const QString& key : store.childKeys()) {
        // Without this skip, asking for a value named "@Key" would find the marker, because the
        // comparison uses decoded names.
        if (key == KeyMarker || key == DefaultValueName)
            continue;
        if (!name.empty() && SameText(Decode(key.toStdString()), name))
            return key;
    }
    return std::nullopt;
}

// Accepts only a complete decimal int. "12a", " 12", "+12" and the out-of-range "3000000000" all
// fail, and then *value is left untouched.
bool IsNumberText(const std::string& text, int* value)
{
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    if (value)
        *value = parsed;
    return true;
}

// An INI file keeps numbers as plain text, so an integer loaded from disk arrives as a string and
// is reported as rdString. ReadInteger therefore accepts both types.
TRegDataType TypeOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return rdBinary;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return rdInteger;
    case QMetaType::QString:
    case QMetaType::QStringList:
        return rdString;
    default:
        return rdUnknown;
    }
}

// Values of an INI file read back as text; a hand-written list "a, b" as a list.
std::string TextOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).toStdString();
    return value.toString().toStdString();
}

std::string Quoted(std::string_view name)
{
    return "'" + std::string(name) + "'";
}

}  // namespace

ERegistryException::ERegistryException(const std::string& message) : Exception(message) {}

ERegistryException::~ERegistryException() = default;

TRegistry::TRegistry(TRegRoot root) : FRoot(root) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootFile(TRegRoot root, const std::string& fileName)
{
    // Takes effect at the next access, also for existing TRegistry objects, because Store asks for
    // the file name every time.
    RootFileOverrides()[root] = fileName;
}

std::string TRegistry::RootFile(TRegRoot root)
{
    const std::string& chosen = RootFileOverrides()[root];
    if (!chosen.empty())
        return chosen;
    // Read at each call, so a changed variable is followed; an empty one counts as unset.
    if (const char* dir = std::getenv("CORVANE_REGISTRY_DIR"); dir && *dir)
        return std::string(dir) + (root == rrCurrentUser ? "/user.ini" : "/machine.ini");
    static std::array<std::string, 2> standard;
    if (standard[root].empty()) {
        // This object is built only to ask Qt for its standard path, which is then cached per
        // root.
        const QSettings file(QSettings::IniFormat, root == rrCurrentUser ? QSettings::UserScope : QSettings::SystemScope,
            QStringLiteral("Quorlin"), QStringLiteral("Corvane"));
        standard[root] = file.fileName().toStdString();
    }
    return standard[root];
}

void TRegistry::SetRootKey(TRegRoot root)
{
    // The open path belongs to the old root and would otherwise be applied to the new one.
    CloseKey();
    FRoot = root;
}

// The returned store stands at its top level, as GroupOf needs. Its destructor also writes pending
// changes, which is why failed writes must be undone before it goes.
std::unique_ptr<QSettings> TRegistry::Store() const
{
    return std::make_unique<QSettings>(QString::fromStdString(RootFile(FRoot)), QSettings::IniFormat);
}

// With "Software\Quorlin" open, "Corvane" gives "Software\Quorlin\Corvane", "\Other" gives
// "Other", and an empty key gives the open key itself.
std::string TRegistry::Resolve(std::string_view key) const
{
    if (!key.empty() && key.front() == '\\')
        return NormalizePath(key);
    if (FKeyOpen && !FCurrentPath.empty())
        return NormalizePath(FCurrentPath + "\\" + std::string(key));
    return NormalizePath(key);
}

bool TRegistry::OpenKey(std::string_view key, bool canCreate)
{
    const std::string path = Resolve(key);
    // The leading backslash marks the path as absolute; without it the resolved path would be
    // appended to the open key again. On failure the previously open key stays open.
    if (!KeyExists("\\" + path) && !(canCreate && CreateKey("\\" + path)))
        return false;
    FCurrentPath = path;
    FKeyOpen = true;
    FReadOnly = false;
    return true;
}

// Never creates the key. The flag it sets makes the Write methods raise and DeleteValue return
// false.
bool TRegistry::OpenKeyReadOnly(std::string_view key)
{
    const std::string path = Resolve(key);
    if (!KeyExists("\\" + path))
        return false;
    FCurrentPath = path;
    FKeyOpen = true;
    FReadOnly = true;
    return true;
}

// An empty path stands for the root, so value methods called afterwards work on the root's own
// entries.
void TRegistry::CloseKey()
{
    FCurrentPath.clear();
    FKeyOpen = false;
    FReadOnly = false;
}

bool TRegistry::KeyExists(std::string_view key) const
{
    const std::string path = Resolve(key);
    if (path.empty())
        return true;
    // A section "A\B\C" alone makes "A" and "A\B" exist, though neither has a section. The
    // trailing backslash keeps "A\Bc" from counting as a sub-key of "A\B".
    const std::string below = path + "\\";
    auto store = Store();
    for (const QString& group : store->childGroups()) {
        const std::string stored = Decode(group.toStdString());
        if (SameText(stored, path) || StartsWithText(stored, below))
            return true;
    }
    return false;
}

bool TRegistry::CreateKey(std::string_view key)
{
    if (KeyExists(key))
        return true;
    const std::string path = Resolve(key);
    auto store = Store();
    store->beginGroup(GroupOf(*store, path));
    // A section without entries would not be stored, so the marker carries the key. Parents need
    // none, since KeyExists derives them from the longer path.
    store->setValue(KeyMarker, QString());
    store->sync();
    if (store->status() == QSettings::NoError)
        return true;
    // Takes the pending marker back, so that a later sync does not create the key after failure
    // was reported.
    store->remove(KeyMarker);
    return false;
}

bool TRegistry::DeleteKey(std::string_view key)
{
    const std::string path = Resolve(key);
    // The root itself cannot be deleted.
    if (path.empty() || !KeyExists(key))
        return false;
    const std::string below = path + "\\";
    auto store = Store();
    // The list is taken before the loop, so removing sections does not disturb the iteration.
    for (const QString& group : store->childGroups()) {
        const std::string stored = Decode(group.toStdString());
        if (SameText(stored, path) || StartsWithText(stored, below))
            store->remove(group);
    }
    store->sync();
    return store->status() == QSettings::NoError;
}

std::vector<std::string> TRegistry::GetKeyNames() const
{
    const std::string below = FCurrentPath.empty() ? std::string() : FCurrentPath + "\\";
    std::vector<std::string> names;
    auto store = Store();
    for (const QString& group : store->childGroups()) {
        const std::string stored = Decode(group.toStdString());
        if (!StartsWithText(stored, below) || stored.size() == below.size())
            continue;
        // Cuts out the step after the open path. With "Software" open, "Software\A\X" and
        // "Software\A\Y" both give "A", listed once; for "Software\B" find returns npos and the
        // count runs to the end.
        const std::string name = stored.substr(below.size(), stored.find('\\', below.size()) - below.size());
        bool known = false;
        for (const std::string& other : names)
            known = known || SameText(other, name);
        if (!known)
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> TRegistry::GetValueNames() const
{
    std::vector<std::string> names;
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    for (const QString& key : store->childKeys()) {
        if (key == KeyMarker)
            continue;
        // The default value is reported as an empty name, the same name that reads it.
        names.push_back(key == DefaultValueName ? std::string() : Decode(key.toStdString()));
    }
    return names;
}

bool TRegistry::ValueExists(std::string_view name) const
{
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    return FindValue(*store, name).has_value();
}

bool TRegistry::DeleteValue(std::string_view name)
{
    if (FReadOnly)
        return false;
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    const auto stored = FindValue(*store, name);
    if (!stored)
        return false;
    const QVariant previous = store->value(*stored);
    // Counted before the removal. A marker still present counts as an entry, so a new one is
    // written only when the section would become empty.
    const bool lastValue = store->childKeys().size() == 1;
    store->remove(*stored);
    if (lastValue)
        store->setValue(KeyMarker, QString());  // the key stays, as an empty key does
    store->sync();
    if (store->status() == QSettings::NoError)
        return true;
    store->setValue(*stored, previous);
    return false;
}

TRegDataType TRegistry::GetDataType(std::string_view name) const
{
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    const auto stored = FindValue(*store, name);
    return stored ? TypeOf(store->value(*stored)) : rdUnknown;
}

// "abc" counts 4 with its NUL, and integers count 4 whatever width they are held in. A 12 loaded
// from disk is text and counts 3.
int TRegistry::GetDataSize(std::string_view name) const
{
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    const auto stored = FindValue(*store, name);
    if (!stored)
        return -1;
    const QVariant value = store->value(*stored);
    switch (TypeOf(value)) {
    case rdBinary:
        return static_cast<int>(value.toByteArray().size());
    case rdInteger:
        return 4;
    case rdString:
        return static_cast<int>(TextOf(value).size()) + 1;
    default:
        return 0;
    }
}

// Integers come back as decimal text. An empty result does not tell a missing value from an empty
// string; ValueExists does.
std::string TRegistry::ReadString(std::string_view name) const
{
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    const auto stored = FindValue(*store, name);
    if (!stored)
        return {};
    const QVariant value = store->value(*stored);
    const TRegDataType type = TypeOf(value);
    if (type != rdString && type != rdInteger)
        throw ERegistryException("Invalid data type for " + Quoted(name));
    return TextOf(value);
}

int TRegistry::ReadInteger(std::string_view name) const
{
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    const auto stored = FindValue(*store, name);
    if (!stored)
        throw ERegistryException("Failed to get data for " + Quoted(name));
    const QVariant value = store->value(*stored);
    if (TypeOf(value) == rdInteger)
        return value.toInt();
    int number = 0;
    if (TypeOf(value) == rdString && IsNumberText(TextOf(value), &number))
        return number;
    throw ERegistryException("Invalid data type for " + Quoted(name));
}

// Any nonzero number is true, but the text "true" raises, because ReadInteger parses digits only.
bool TRegistry::ReadBool(std::string_view name) const
{
    return ReadInteger(name) != 0;
}

std::string TRegistry::ReadBinaryData(std::string_view name) const
{
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    const auto stored = FindValue(*store, name);
    if (!stored)
        throw ERegistryException("Failed to get data for " + Quoted(name));
    const QVariant value = store->value(*stored);
    if (TypeOf(value) != rdBinary)
        throw ERegistryException("Invalid data type for " + Quoted(name));
    const QByteArray bytes = value.toByteArray();
    // The explicit length keeps NUL bytes inside the data.
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Writers call this before opening the store, so a refused write touches nothing.
void TRegistry::CheckWritable(std::string_view name) const
{
    if (FReadOnly)
        throw ERegistryException("Failed to set data for " + Quoted(name));
}

namespace {

// Stores one value and writes the file; on failure the old value comes back.
void StoreValue(QSettings& store, std::string_view name, const QVariant& value)
{
    const auto existing = FindValue(store, name);
    // Writing "preferunits" over a stored "PreferUnits" updates that entry and keeps its spelling
    // instead of adding a second one.
    const QString key = existing ? *existing : EncodeValueName(name);
    const QVariant previous = existing ? store.value(key) : QVariant();
    store.setValue(key, value);
    // Forces the write now; before it the status could not tell whether the file accepts the
    // value.
    store.sync();
    if (store.status() == QSettings::NoError)
        return;
    if (existing)
        store.setValue(key, previous);
    else
        store.remove(key);
    throw ERegistryException("Failed to set data for " + Quoted(name));
}

}  // namespace

void TRegistry::WriteString(std::string_view name, std::string_view value)
{
    CheckWritable(name);
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    StoreValue(*store, name, QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

void TRegistry::WriteInteger(std::string_view name, int value)
{
    CheckWritable(name);
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    StoreValue(*store, name, value);
}

void TRegistry::WriteBool(std::string_view name, bool value)
{
    // Stored as a number, because ReadBool goes through ReadInteger.
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteBinaryData(std::string_view name, std::string_view bytes)
{
    CheckWritable(name);
    auto store = Store();
    store->beginGroup(GroupOf(*store, FCurrentPath));
    // The QByteArray type survives the INI file, so TypeOf still reports rdBinary after a reload.
    StoreValue(*store, name, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
