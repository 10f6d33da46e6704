/*
 * Lets a helper process die from a fatal signal or from terminate and inspects what is left: its
 * exit status and the report file. A separate process is needed because the death would otherwise
 * take the test program with it.
 */
#include <csignal>
#include <fstream>
#include <sstream>

#include "HelperProcess.h"
#include "TempFolder.h"

using SysCrashHandler = TempFolderTest;

namespace {

std::string Contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST_F(SysCrashHandler, AFatalSignalOrTerminateSavesThePreparedReportAndEndsTheProcess) {
    struct Case {
        const char* how;
        int status;
    } cases[] = {{"crash", 128 + SIGSEGV}, {"terminate", 128 + SIGABRT}};
    for (const auto& c : cases) {
        const auto report = m_dir / (std::string(c.how) + ".log");
        // Existing text shows that the handler appends to the report and does not overwrite it.
        std::ofstream(report) << "earlier contents\n";
        HelperProcess p;
        ASSERT_TRUE(p.Start({c.how, report.string()}));
        EXPECT_EQ(p.ReadLine(), "armed");
        // The status is 128 plus the signal number, and the report's cause is that number alone:
        // with SIGABRT as 6, status 134 and cause=6.
        EXPECT_EQ(p.Wait(), c.status) << c.how;
        EXPECT_EQ(Contents(report),
                  "earlier contents\nprepared report,cause=" + std::to_string(c.status - 128) + "\n")
            << c.how;
    }
}
