// scripts/install-deps on a machine where another apt run holds apt's locks: it waits for them
// instead of failing. The package tools are stand-ins on PATH that answer as apt 2.6 does: the
// dpkg lock is only had by waiting for it (DPkg::Lock::Timeout), and the package-lists lock of
// 'update' is refused at once while the other run holds it, here for the first attempt.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/storage/TempFolder.h"
#include "support/ProgramRunner.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ShellQuoted;

void WriteTool(const fs::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body;
    fs::permissions(file, fs::perms::owner_all);
}

TEST(InstallDeps, WaitsForAptLocksHeldByAnotherRun) {
    // As another user the script goes through sudo, whose own PATH would reach the real apt-get.
    if (geteuid() != 0) GTEST_SKIP() << "the stand-in package tools only stand in for root's";
    testsupport::TempFolder tools;
    const fs::path calls = tools.path() / "apt-calls.txt";
    const fs::path listsHeld = tools.path() / "lists-lock-held";
    std::ofstream(listsHeld) << "by another apt run\n";
    WriteTool(tools.path() / "dpkg-query", "exit 1\n");  // nothing is installed yet
    // The stand-in finds its record and the lists lock through the environment.
    WriteTool(tools.path() / "apt-get", R"(echo "$*" >> "$FAKE_APT_CALLS"
case "$*" in *DPkg::Lock::Timeout=*) ;; *)
  echo 'E: Could not get lock /var/lib/dpkg/lock-frontend' >&2; exit 100 ;; esac
case "$*" in *update*)
  if [ -e "$FAKE_LISTS_LOCK_HELD" ]; then
    rm "$FAKE_LISTS_LOCK_HELD"
    echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)' >&2
    exit 100
  fi ;; esac
exit 0
)");
    const fs::path script = fs::path(GEARLOFT_ASSETS_DIR).parent_path() / "scripts" / "install-deps";
    // A bounded wait, so that a script that waits in vain fails the test instead of holding it.
    const std::string command = "PATH=" + ShellQuoted(tools.path().string()) + ":/usr/bin:/bin" +
                                " FAKE_APT_CALLS=" + ShellQuoted(calls.string()) +
                                " FAKE_LISTS_LOCK_HELD=" + ShellQuoted(listsHeld.string()) +
                                " GEARLOFT_APT_LOCK_WAIT_SECONDS=60 " + ShellQuoted(script.string());

    const testsupport::ProgramRun run = testsupport::RunShell(command);

    EXPECT_EQ(run.status, 0) << run.output;
    const std::string made = testsupport::FileText(calls);
    EXPECT_NE(made.find("update\n"), std::string::npos) << made;
    EXPECT_NE(made.find("install -y"), std::string::npos) << made;
    EXPECT_FALSE(fs::exists(listsHeld)) << "update was tried again after the lists lock was refused";
}

}  // namespace
