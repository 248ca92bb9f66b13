/*
 * Puts the store's folder into a bad state, runs operations on it and checks what is thrown, what
 * is told and which files are left. A file that can be read but not decrypted or parsed makes the
 * operation throw once and is moved aside; one that cannot be read at all stays in place, reads as
 * empty and refuses writes. Each store() call makes a new SecureStore, while the notices of them
 * all gather in the fixture. Faults in the file system last as long as their FileFault object.
 */
#include "file_faults.h"
#include "foreign_seal.h"
#include "store/platform/data_protection.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

namespace store_test {
namespace {

namespace fs = std::filesystem;
using Value = std::optional<std::string>;

enum class Operation { get, set, deleteToken };

// The value that get returns is dropped: callers look at what the operation throws or does to the
// folder.
void run(const SecureStore &store, Operation operation)
{
    switch (operation) {
    case Operation::get:
        (void)store.get("a");
        break;
    case Operation::set:
        store.set("a", "new");
        break;
    case Operation::deleteToken:
        store.deleteToken();
        break;
    }
}

// The description of the error that the operation fails with.
std::string errorOf(const SecureStore &store, Operation operation)
{
    // Whatever derives from std::exception becomes text, so one table can hold decryption, UTF-8
    // and JSON failures side by side.
    try {
        run(store, operation);
    } catch (const std::exception &e) {
        return e.what();
    }
    // No row's expected text begins like this, so an operation that wrongly succeeds fails the
    // comparison and shows why.
    return "(no error)";
}

const std::string undecryptable = "The secure store cannot be decrypted";
const std::string notAnObject = "JSON is not an object.";

struct DamagedFile {
    const char *name;
    std::string content;
    bool sealed; // sealed by this user before it is written
    // Taken off the end after any sealing. It must not exceed the length of those bytes, or the
    // unsigned subtraction wraps round.
    std::size_t cutBytes;
    Operation operation;
    // Only the beginning of the message, since the JSON parser's text goes on with details and the
    // decryption text can end in a system code.
    std::string error;
};

void PrintTo(const DamagedFile &row, std::ostream *out)
{
    *out << row.name;
}

class DamagedFileTest : public StoreTest, public testing::WithParamInterface<DamagedFile> {};

// Kept whole under a name of its own, for an administrator to recover the device code from it.
TEST_P(DamagedFileTest, IsSetAsideAndReported)
{
    const DamagedFile &row = GetParam();
    // Sealed with the store's own folder, so that the store can open the seal and the failure
    // comes from the content inside.
    std::string content = row.sealed ? platform::protect(row.content, folder()) : row.content;
    // The Truncated row seals valid JSON, "{}", and drops one byte of the result, so it has to
    // fail at decryption and not at parsing.
    content.resize(content.size() - row.cutBytes);
    writeBytes(file(), content);

    const std::string error = errorOf(store(), row.operation);

    EXPECT_TRUE(error.starts_with(row.error)) << error;

    EXPECT_FALSE(fs::exists(file()));
    // An assertion that ends the test, because front() on an empty vector is undefined.
    ASSERT_EQ(setAside().size(), 1u);
    const std::string keptAs = setAside().front();
    EXPECT_TRUE(std::regex_match(keptAs, std::regex(R"(pellum_store\.dat\.unreadable-\d{8}T\d{6}Z)")))
        << keptAs;
    EXPECT_EQ(readBytes(folder() / keptAs), content);
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_NE(notices().front().find(keptAs), std::string::npos) << notices().front();
    // With the damaged file out of the way, the next read finds no file and reports nothing stored
    // instead of failing again.
    EXPECT_EQ(store().get("a"), std::nullopt);
}

// The first eight rows go through get. The last three show that set and deleteToken fail on a
// damaged file too, instead of writing over keys they could not read. Array, Null and String are
// valid JSON and fail only because the top level is not an object.
INSTANTIATE_TEST_SUITE_P(
    SecureStore, DamagedFileTest,
    testing::Values(
        DamagedFile{"Garbage", "not a sealed store", false, 0, Operation::get, undecryptable},
        DamagedFile{"EmptyFile", "", false, 0, Operation::get, undecryptable},
        DamagedFile{"Truncated", "{}", true, 1, Operation::get, undecryptable},
        DamagedFile{"InvalidUtf8", "{\"a\":\"\xff\"}", true, 0, Operation::get,
                    "The secure store is not valid UTF-8."},
        DamagedFile{"InvalidJson", "{\"a\":", true, 0, Operation::get, "[json.exception.parse_error"},
        DamagedFile{"Array", "[\"a\"]", true, 0, Operation::get, notAnObject},
        DamagedFile{"Null", "null", true, 0, Operation::get, notAnObject},
        DamagedFile{"String", "\"a\"", true, 0, Operation::get, notAnObject},
        DamagedFile{"SetOnGarbage", "not a sealed store", false, 0, Operation::set, undecryptable},
        DamagedFile{"SetOnArray", "[]", true, 0, Operation::set, notAnObject},
        DamagedFile{"DeleteTokenOnGarbage", "not a sealed store", false, 0, Operation::deleteToken,
                    undecryptable}),
    [](const testing::TestParamInfo<DamagedFile> &info) { return std::string(info.param.name); });

using StoreFailureTest = StoreTest;

TEST_F(StoreFailureTest, UndecryptableFileReportsTheSystemErrorCode)
{
#ifndef _WIN32
    GTEST_SKIP() << "only DPAPI gives a code of its own for a refusal";
#else
    writeBytes(file(), "not a sealed store");

    const std::string error = errorOf(store(), Operation::get);

    std::smatch code;
    // From a message ending in "error 13)" this captures "13". The match holds iterators into the
    // error string, which therefore has to outlive it.
    ASSERT_TRUE(std::regex_search(error, code, std::regex(R"(error ([0-9]+)\))"))) << error;
    // Zero is the Windows code for success, so it would mean that the real code was lost before
    // the message was built.
    EXPECT_NE(std::stoul(code[1]), 0u) << error;
    EXPECT_FALSE(fs::exists(file()));
#endif
}

struct ForeignFile {
    const char *name;
    bool storeHadData; // the store held data of its own before the file arrived
    bool tampered;     // this user's own file with its last byte changed, instead of another user's
};

void PrintTo(const ForeignFile &row, std::ostream *out)
{
    *out << row.name;
}

class ForeignFileTest : public StoreTest, public testing::WithParamInterface<ForeignFile> {};

// A file copied from another account fails once, is set aside, and the store starts again empty.
TEST_P(ForeignFileTest, FailsOnceThenTheStoreIsEmpty)
{
    const ForeignFile &row = GetParam();
    const std::string plain = R"({"device_code":"01hxyz"})";
    if (row.storeHadData)
        store().set("device_code", "01habc");
    std::string foreign =
        row.tampered ? platform::protect(plain, folder()) : sealForAnotherUser(plain, scratch());
    // Flipping the lowest bit is sure to change the byte, where a fixed value might equal the one
    // already there. The length stays the same, so only the seal's own check can notice.
    if (row.tampered)
        foreign.back() = static_cast<char>(foreign.back() ^ 0x01);
    writeBytes(file(), foreign);

    EXPECT_THROW((void)store().get("device_code"), platform::UnprotectError);

    EXPECT_FALSE(fs::exists(file()));
    ASSERT_EQ(setAside().size(), 1u);
    EXPECT_EQ(readBytes(folder() / setAside().front()), foreign);
    // Neither the foreign 01hxyz nor the 01habc of the earlier store comes back: the foreign file
    // had overwritten the only copy.
    EXPECT_EQ(store().get("device_code"), std::nullopt);
    store().set("device_code", "01hnew");
    EXPECT_EQ(store().get("device_code"), Value("01hnew"));
}

INSTANTIATE_TEST_SUITE_P(SecureStore, ForeignFileTest,
                         testing::Values(ForeignFile{"AnotherUsersOverOwnStore", true, false},
                                         ForeignFile{"AnotherUsersOnFreshStore", false, false},
                                         ForeignFile{"Tampered", true, true}),
                         [](const testing::TestParamInfo<ForeignFile> &info) {
                             return std::string(info.param.name);
                         });

// Names of files set aside carry the time only to the second, so three failures in quick
// succession compete for the same name. Each file must still be kept, or an earlier one would be
// lost to a later one.
TEST_F(StoreFailureTest, UnreadableFilesInTheSameSecondAreAllKept)
{
    for (const std::string garbage : {"first", "second", "third"}) {
        writeBytes(file(), garbage);
        EXPECT_THROW((void)store().get("a"), platform::UnprotectError);
    }

    std::vector<std::string> kept;
    for (const std::string &name : setAside())
        kept.push_back(readBytes(folder() / name));
    // setAside() sorts by name, which need not follow the order of writing, so the contents are
    // sorted before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

struct KilledWrite {
    const char *name;
    bool storeFile; // the store's own file is there beside the leftovers
    Operation operation;
};

void PrintTo(const KilledWrite &row, std::ostream *out)
{
    *out << row.name;
}

class KilledWriteTest : public StoreTest, public testing::WithParamInterface<KilledWrite> {};

// What a write killed before its rename leaves holds a whole store, with a token deleted since.
TEST_P(KilledWriteTest, LeftoversGoWithTheNextOperation)
{
    const KilledWrite &row = GetParam();
    if (row.storeFile)
        store().set("token", "current");
    // Sealed properly, so that it is a store the user's key can open, with a token that must not
    // linger on disk.
    const std::string stale = platform::protect(R"({"token":"stale"})", folder());
    // Two of them, so that a cleanup which stops after the first is caught.
    const std::vector<fs::path> leftFiles{temporaryFileName(file()), temporaryFileName(file())};
    for (const fs::path &left : leftFiles)
        writeBytes(left, stale);
    // Files beside them that no write made.
    const std::vector<fs::path> others{folder() / "pellum_store.dat.unreadable-20240101T000000Z",
                                       folder() / "pellum_store.dat.bak",
                                       folder() / "pellum_store.dat.1234567", folder() / "notes.txt"};
    // Near misses for the cleanup's name matching: a file set aside, a suffix of three letters,
    // one of seven digits where mkostemp() gives six characters, and a name unrelated to the
    // store.
    for (const fs::path &other : others)
        writeBytes(other, "other");

    EXPECT_NO_THROW(run(store(), row.operation));

    for (const fs::path &left : leftFiles)
        EXPECT_FALSE(fs::exists(left)) << left;
    for (const fs::path &other : others)
        EXPECT_TRUE(fs::exists(other)) << other;
    // A cleanup that succeeds is silent; a notice is for a leftover that stays.
    EXPECT_TRUE(notices().empty());
}

INSTANTIATE_TEST_SUITE_P(SecureStore, KilledWriteTest,
                         testing::Values(KilledWrite{"Read", true, Operation::get},
                                         KilledWrite{"ReadBeforeAnyWrite", false, Operation::get},
                                         KilledWrite{"Write", true, Operation::set},
                                         KilledWrite{"FirstWrite", false, Operation::set},
                                         KilledWrite{"DeleteToken", true, Operation::deleteToken}),
                         [](const testing::TestParamInfo<KilledWrite> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(StoreFailureTest, LeftoverThatCannotBeRemovedIsToldAndTheOperationGoesOn)
{
    // A folder where a leftover would be: removing it fails while it holds anything.
    const fs::path stuck = temporaryFileName(file());
    // Creates the folder as well, since writeBytes makes the parent of the file it writes.
    writeBytes(stuck / "inside", "x");

    store().set("a", "new");

    EXPECT_EQ(store().get("a"), Value("new"));
    // The set and the get each try the removal again, and both tell the fixture's one list.
    ASSERT_EQ(notices().size(), 2u); // one for each operation
    EXPECT_NE(notices().front().find(stuck.filename().string()), std::string::npos) << notices().front();
    EXPECT_TRUE(fs::exists(stuck / "inside"));
}

enum class Unreadable { linkToItself, noAccess };

// Also supplies the test names through testing::PrintToString, so the text must keep to letters,
// digits and underscores.
void PrintTo(Unreadable row, std::ostream *out)
{
    *out << (row == Unreadable::linkToItself ? "LinkToItself" : "NoAccess");
}

class UnreadableFileTest : public StoreTest, public testing::WithParamInterface<Unreadable> {};

// A write would replace keys that it cannot see, so only reads go on as if the store were empty.
TEST_P(UnreadableFileTest, ReadsSeeNothingAndWritesRefuse)
{
    std::string before;
    // Declared outside the branches so that the fault is still in force during the three
    // operations below.
    std::optional<FileFault> fault;
    if (GetParam() == Unreadable::linkToItself) {
#ifdef _WIN32
        GTEST_SKIP() << "symbolic links need a privilege on Windows";
#endif
        fs::create_directories(folder());
        // The target is a bare file name, resolved from the link's own folder, so the link leads
        // back to itself and opening it fails.
        fs::create_symlink(SecureStore::fileName, file()); // a rename would replace it
    } else {
        store().set("token", "abc");
        before = readBytes(file());
        // Comes back empty when permissions do not bind this process, as for root on Linux; the
        // test would then prove nothing.
        fault = makeUnreadable(file());
        if (!fault)
            GTEST_SKIP() << "this process reads files without read permission";
    }

    EXPECT_EQ(store().get("token"), std::nullopt);
    EXPECT_THROW(store().set("token", "new"), std::system_error);
    EXPECT_THROW(store().deleteToken(), std::system_error);

    // Lifts the fault first, because readBytes below could not open the file either. It does
    // nothing for the link, where no fault was set.
    fault.reset();
    if (GetParam() == Unreadable::linkToItself) {
        // symlink_status looks at the link itself; following it would run into the loop.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file())));
    } else {
        EXPECT_EQ(readBytes(file()), before);
    }
    // The refused writes must not leave a temporary file behind either.
    EXPECT_TRUE(leftovers().empty());
}

INSTANTIATE_TEST_SUITE_P(SecureStore, UnreadableFileTest,
                         testing::Values(Unreadable::linkToItself, Unreadable::noAccess),
                         [](const testing::TestParamInfo<Unreadable> &info) {
                             return testing::PrintToString(info.param);
                         });

TEST_F(StoreFailureTest, FailedWriteGivesUpAndKeepsTheOldFile)
{
    store().set("token", "old");
    const std::string before = readBytes(file());
    {
        // Undone at the closing brace, before the checks. On Linux the fault limits the size of
        // files written by the whole process, so the block holds nothing but the write under test.
        const FileFault fault = makeUnreplaceable(file());
        EXPECT_THROW(store().set("token", "new"), std::system_error);
    }
    EXPECT_EQ(readBytes(file()), before);
    // Reading the value as well shows that the store still opens the file after the failed write.
    EXPECT_EQ(store().get("token"), Value("old"));
    EXPECT_TRUE(leftovers().empty());
}

} // namespace
} // namespace store_test
