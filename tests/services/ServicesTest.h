/*
 * Gives each test its own storage folder, a manual clock and a fake device, and resets the static
 * state that tests share. SetUp points StorageFolder at the temporary folder, so a fixture that
 * overrides it must call it before touching files.
 */
#pragma once

#include "model/state/AppVars.h"
#include "platform/config/Configuration.h"
#include "platform/device/FakeDevice.h"
#include "platform/files/Files.h"
#include "platform/files/StorageFolder.h"
#include "platform/time/ManualClock.h"
#include "services/Services.h"
#include "services/language/LanguageParser.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace qor::test {

/// A fresh installation on the fallback files, in English, with a clock that stands still.
class ServicesTest : public testing::Test {
protected:
    void SetUp() override
    {
        AppVars::reset();
        // Without a keyring the store works on its fallback file.
        Configuration::current() = {.keyring = false};
        ASSERT_TRUE(StorageFolder::set(folder.path()));
        ASSERT_TRUE(LanguageParser::load(LanguageParser::folderId("en")));
    }

    void TearDown() override
    {
        resetServices();
        Configuration::current() = {};
    }

    static QByteArray contentsOf(const QString &name)
    {
        const auto bytes = files::read(StorageFolder::path(name));
        // A missing file and an empty one look the same to the caller.
        return bytes ? *bytes : QByteArray();
    }

    static void putFile(const QString &name, const QByteArray &bytes)
    {
        ASSERT_TRUE(files::writeAtomically(StorageFolder::path(name), bytes));
    }

    QTemporaryDir folder;
    ManualClock clock;
    FakeDevice device;
};

} // namespace qor::test
