// scan: a folder tree of programs as a text menu that imports as it stands.
#include <gtest/gtest.h>

#include "tests/menu_text/text_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

// The first lines of a text, for the parts a case looks at.
std::string lines(const std::string& text, size_t from, size_t count) {
    // Lines are counted from 0: the result is the lines from up to from + count - 1, each with its
    // newline, so lines(text, 0, 6) gives the first six. A text with fewer lines gives what it
    // has.
    std::string out;
    size_t at = 0;
    for (size_t n = 0; n < from + count && at < text.size(); n++) {
        size_t end = text.find('\n', at);
        // Skipped lines are still walked through, since only the newlines tell where the wanted
        // ones begin.
        if (n >= from) out += text.substr(at, end - at + 1);
        at = end + 1;
    }
    return out;
}

// The root holds 16 programs and one folder worth keeping, 17 items in all. Letters A to M take 13
// of them (A_B.BAT, then P10 to P21), and N opens a second menu with the other four: P22, P23, P24
// and Brett.
TEST(TextScan, DosTreeWithALongFolderAndNestedGames) {
    FakeTree tree;
    std::vector<std::string>& root = tree["C:\\SPILL"];
    for (int i = 0; i < 15; i++) root.push_back("*P" + std::to_string(10 + i) + ".EXE");
    root.push_back("LESMEG.TXT");
    root.push_back("TOMT/");   // no programs anywhere below: left out
    root.push_back("BRETT/");  // programs only further down: kept
    root.push_back("*A_B.BAT");
    tree["C:\\SPILL\\TOMT"] = {"NOTE.TXT"};
    tree["C:\\SPILL\\BRETT"] = {"SJAKK/"};
    tree["C:\\SPILL\\BRETT\\SJAKK"] = {"*CHESS.COM"};
    TextRun run = scan_tree(tree, "C:\\SPILL", '\\', "", false);
    ASSERT_TRUE(run.ok);
    // Leaving out a plain file or a folder without programs is normal and gives no message; only
    // programs and folders that had to be dropped are reported.
    EXPECT_TRUE(run.messages.empty());
    // Programs first in name order, then folders; past fourteen the last
    // item carries the rest.
    EXPECT_EQ(lines(run.text, 0, 6),
              "heading H O V E D M E N Y\n"
              "colours 57 5F 5A 5E\n"
              "item A\n"
              "  text A b\n"
              "  directory C:\\SPILL\n"
              "  command A_B.BAT\n");
    // A_B.BAT sorts before the P names and has A, so P10 is B and P21, eleven further on, is M.
    EXPECT_NE(run.text.find("item M\n  text P21\n"), std::string::npos) << run.text;
    EXPECT_NE(
        run.text.find("item N\n  text Flere valg\n  submenu\n    heading H O V E D M E N Y\n"),
        std::string::npos);
    // The second menu starts again at A: P22 and P23 have A and B, so P24 is C and the folder
    // follows as D. Each submenu is indented four more blanks than the menu it hangs in.
    EXPECT_NE(run.text.find("    item C\n      text P24\n      directory C:\\SPILL\n"
                            "      command P24.EXE\n    item D\n      text Brett\n      submenu\n"
                            "        heading B R E T T\n"),
              std::string::npos)
        << run.text;
    // CHESS.COM is found two folders down, and its directory is the full path of its own folder,
    // not that of the root.
    EXPECT_NE(run.text.find(
                  "              text Chess\n              directory C:\\SPILL\\BRETT\\SJAKK\n"),
              std::string::npos);
    EXPECT_EQ(run.text.find("Tomt"), std::string::npos);
    // The text goes straight into the import with no editing, which proves that the scan writes
    // what the import accepts.
    TempFolder folder("text-scan");
    TextRun imported = import_text(folder.path(), run.text);
    EXPECT_TRUE(imported.ok) << (imported.messages.empty() ? "" : imported.messages[0]);
    EXPECT_EQ(folder_files(folder.path()).size(), 4u);  // main, more, BRETT, SJAKK
}

// A name with a blank is quoted together with its prefix, a plain one stays bare. The whole text
// is compared, so the empty folder lib is also seen to give no item.
TEST(TextScan, LinuxNamesAreRunFromTheirFolderAndQuotedForTheShell) {
    FakeTree tree;
    tree["/home/per/bin"] = {"*my game", "*tool", "*it's", "*" + std::string(49, 'x'), "lib/"};
    tree["/home/per/bin/lib"] = {};
    TextRun run = scan_tree(tree, "/home/per/bin", '/', "./", true);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.text,
              "heading H O V E D M E N Y\n"
              "colours 57 5F 5A 5E\n"
              "item A\n"
              "  text my game\n"
              "  directory /home/per/bin\n"
              "  command './my game'\n"
              "item B\n"
              "  text tool\n"
              "  directory /home/per/bin\n"
              "  command ./tool\n");
    // The long name has 49 letters, and with the prefix "./" the command would be 51 characters. A
    // dropped program does not fail the scan, and the messages come in name order like the items.
    EXPECT_EQ(run.messages, (std::vector<std::string>{
                                "/home/per/bin: it's er utelatt (navnet eller stien er for lang)",
                                "/home/per/bin: " + std::string(49, 'x') +
                                    " er utelatt (navnet eller stien er for lang)"}));
}

// The tree goes two levels past the deepest folder that becomes a menu, yet one message is
// expected: the first folder left out is named, and those below it are not.
TEST(TextScan, FoldersDeeperThanTheMenusGoAreLeftOutAndSaidSo) {
    FakeTree tree;
    std::string path = "C:";
    for (int depth = 0; depth <= TEXT_MAX_DEPTH + 1; depth++) {
        tree[path] = {"*P.EXE", "A/"};
        path += "\\A";
    }
    // The loop ends with path one level below the last folder it filled, so this gives that
    // folder's "A/" something to point at.
    tree[path] = {"*P.EXE"};
    TextRun run = scan_tree(tree, "C:", '\\', "", false);
    ASSERT_TRUE(run.ok);
    std::string deepest = "C:" + std::string(TEXT_MAX_DEPTH * 2, 'A');
    // Every second character from index 2 becomes a separator. With two levels, "C:AAAA" would
    // turn into "C:\A\A".
    for (size_t i = 2; i < deepest.size(); i += 2) deepest[i] = '\\';
    EXPECT_EQ(run.messages, std::vector<std::string>{
                                deepest + ": A er utelatt (mer enn 16 nivåer med undermenyer)"});
    TempFolder folder("text-scan");
    EXPECT_TRUE(import_text(folder.path(), run.text).ok);
    // The root menu is not counted as a level, hence one file more than TEXT_MAX_DEPTH.
    EXPECT_EQ(folder_files(folder.path()).size(), TEXT_MAX_DEPTH + 1u);
}

TEST(TextScan, AFolderThatCannotBeReadOrNamed) {
    // An empty tree has no entry for the root, so opening it fails. A root that cannot be used
    // fails the whole scan, unlike a program or folder further down, which is only left out.
    TextRun run = scan_tree({}, "C:\\BORTE", '\\', "", false);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.messages, std::vector<std::string>{"Kunne ikke lese C:\\BORTE"});
    EXPECT_TRUE(run.text.empty());
    // The slash and 50 letters make 51 characters, one more than the message allows.
    std::string deep = "/" + std::string(50, 'd');
    run = scan_tree({{deep, {"*x"}}}, deep, '/', "./", true);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.messages,
              std::vector<std::string>{deep + ": stien er for lang for et valg (høyst 50 tegn)"});
    EXPECT_TRUE(run.text.empty());
}

}  // namespace
