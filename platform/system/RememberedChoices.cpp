#include "platform/system/RememberedChoices.h"

#include "platform/QtText.h"

#include <QFile>
#include <QSettings>

namespace
{

struct Store {
    std::string path; // empty: nothing is written
    bool read = true; // false until the file is read, on the first value asked for or kept
    std::map<std::string, RememberedValues, std::less<>> groups;
};

QString FileName(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// What the file holds; nothing when it is missing or cannot be read as settings.
std::map<std::string, RememberedValues, std::less<>> ReadFile(const std::string& path)
{
    std::map<std::string, RememberedValues, std::less<>> groups;
    if (path.empty())
        return groups;
    QSettings file(FileName(path), QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return groups;
    for (const QString& group : file.childGroups()) {
        file.beginGroup(group);
        RememberedValues& values = groups[group.toStdString()];
        for (const QString& key : file.childKeys())
            values[key.toStdString()] = file.value(key).toString().toStdString();
        file.endGroup();
    }
    return groups;
}

Store& TheStore()
{
    static Store store;
    return store;
}

// The store with what its file holds: read only once a window asks (the calculator, for the
// cameras it keeps), not when the program starts.
Store& TheReadStore()
{
    Store& store = TheStore();
    if (!store.read) {
        store.groups = ReadFile(store.path);
        store.read = true;
    }
    return store;
}

} // namespace

RememberedValues Recall(std::string_view group)
{
    const Store& store = TheReadStore();
    const auto found = store.groups.find(group);
    return found == store.groups.end() ? RememberedValues{} : found->second;
}

void Remember(std::string_view group, const RememberedValues& values)
{
    Store& store = TheReadStore();
    store.groups.insert_or_assign(std::string(group), values);
    if (store.path.empty())
        return;
    // QSettings writes a new file and moves it over the old one, so a failed write leaves the
    // last remembered values whole.
    QSettings file(FileName(store.path), QSettings::IniFormat);
    file.beginGroup(QStringOf(group));
    file.remove(QString());
    for (const auto& [key, value] : values)
        file.setValue(QStringOf(key), QStringOf(value));
    file.endGroup();
    file.sync();
}

void KeepRememberedChoicesIn(std::string path)
{
    Store& store = TheStore();
    store.groups.clear();
    store.path = std::move(path);
    store.read = false;
}
