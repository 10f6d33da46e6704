// The test-print pages of every family against simulated printers: the pattern and check-print
// requests on the wire, the print-area report, the settings file and an image print started from
// the page, with the page's log and what the page shows.
#include <fstream>
#include <sstream>

#include "../pages/PagesTestEnv.h"
#include "TiffFiles.h"
#include "platform/sys/Clock.h"
#include "platform/sys/SystemClock.h"
#include "platform/ui/FileDialog.h"
#include "print/PageTestPrintGLN.h"
#include "print/PageTestPrintXQ.h"
#include "print/PageTestPrintZW.h"
#include "printersim/SimPrinter.h"
#include "res/print_ids.h"

using namespace pagetest;

namespace {

const ::testing::Environment* const kEnv = ::testing::AddGlobalTestEnvironment(new SimEnvironment);

// The image print's fixed pauses cost nothing; waits stay real.
class SkippingClock final : public CClock {
public:
    uint64_t GetTickCount64() override { return m_real.GetTickCount64() + m_skipped; }
    int64_t GetSystemTimeMs() override { return m_real.GetSystemTimeMs() + static_cast<int64_t>(m_skipped); }
    void Sleep(uint32_t ms) override { m_skipped += ms; }
    bool WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, uint32_t ms,
                   const std::function<bool()>& ready) override {
        return m_real.WaitUntil(lock, cv, ms, ready);
    }

private:
    CSystemClock m_real;
    std::atomic<uint64_t> m_skipped{0};
};

std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%s%02x", out.empty() ? "" : " ", b);
        out += buf;
    }
    return out;
}

class TestPrintPages : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        m_pOldClock = SetClock(&m_clock);
    }
    void TearDown() override {
        CFileDialog::SetTestHook(nullptr);
        PageTest::TearDown();
        SetClock(m_pOldClock);
    }
    CPageTestPrint& Page() { return *static_cast<CPageTestPrint*>(m_page.get()); }
    void Select(int nCombo, int nIndex) {
        ASSERT_NE(m_page->GetDlgItem(nCombo), nullptr) << nCombo;
        uitest::SelectItem(m_page->GetDlgItemHwnd(nCombo), nIndex);
    }
    void Check(int nBox, bool bOn) {
        if ((m_page->IsDlgButtonChecked(nBox) == BST_CHECKED) != bOn) Click(nBox);
    }
    void SetSpin(int nSpin, int nPos) {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(m_page->GetDlgItem(nSpin));
        ASSERT_NE(spin, nullptr) << nSpin;
        spin->SetPos32(nPos);
    }
    int Spin(int nSpin) { return dynamic_cast<CSpinButtonCtrl*>(m_page->GetDlgItem(nSpin))->GetPos32(); }
    std::vector<printersim::ReceivedJob> Jobs() {
        return dynamic_cast<printersim::SimPrinter*>(SimEnvironment::s_server->engine(m_serial))
            ->receivedJobs();
    }
    void NextFile(const fs::path& path) {
        CFileDialog::SetTestHook([path](const CFileDialog&) { return path.string(); });
    }

    template <class P, UINT nTemplate>
    static void ShowPage(TestPrintPages& t) {
        t.Show<P>(nTemplate);
    }

    SkippingClock m_clock;
    CClock* m_pOldClock = nullptr;
};

TEST_F(TestPrintPages, GlnPatternAndCheckPrintsOnTheWire) {
    UsePrinter("GLN00021");
    Show<CPageTestPrintGLN>(IDD_TESTPRINT_GLN);
    Select(IDC_TP_PRINT_MODE, 2);  // 高画質
    Select(IDC_TP_DIRECTION, 1);   // 片方向
    Select(IDC_TP_DENSITY, 1);     // 高濃度
    Select(IDC_TP_SMART_PASS, 3);  // 強
    Click(IDC_TP_PAT_5);
    auto sent = Requests(0x9105);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), "91 05 00 14 01 00 00 10 00 05 00 07 04 10 01 00 01 03 00 00 01 90 00 01");
    Shot("page_testprint_gln");

    // A refused pattern: the print error box with the pattern number, one trace record.
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    Sim({"refuse", "100"});
    Click(IDC_TP_PAT_12);
    Sim({"refuse", "0"});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "印刷に失敗しました。\r\n\r\nジョブ番号：12");
    EXPECT_EQ(Traces("CPageTestPrintGLN::execOfflinePrint"), 1);
    EXPECT_TRUE(Enabled(IDC_TP_PAT_0));
}

TEST_F(TestPrintPages, ZwBidirectionalCheckThreeSendsCode103) {
    UsePrinter("ZW000021");
    Show<CPageTestPrintZW>(IDD_TESTPRINT_ZW);
    Select(IDC_TP_RND_PARAM, 2);  // "3"
    Click(IDC_TP_CHK_RND);
    // The special-print request ends with the code 103 and parameter 0.
    int nFound = 0;
    for (auto& e : SimEnvironment::s_server->byteLog(m_serial)) {
        const std::string hex = e.toPrinter && e.pipe == 1 ? Hex(e.bytes) : "";
        if (hex.size() > 8 && hex.substr(hex.size() - 8) == "00 67 00") ++nFound;
    }
    EXPECT_EQ(nFound, 1);

    // No pattern colour ticked: every pattern button is off, although commands are allowed.
    Click(IDC_TP_BOX_K);
    EXPECT_FALSE(Enabled(IDC_TP_PAT_0));
    Click(IDC_TP_BOX_C);
    EXPECT_TRUE(Enabled(IDC_TP_PAT_12));
    Shot("page_testprint_zw");
}

TEST_F(TestPrintPages, PrintAreaReportShowsTheMarginsOrTheStatusWords) {
    UsePrinter("XQ000021");
    Show<CPageTestPrintXQ>(IDD_TESTPRINT_XQ);
    Click(IDC_TP_EXT_DATA);
    Click(IDC_TI_AREA);
    const std::string log = Page().GetLog();
    EXPECT_EQ(log.rfind("Print area information\r\n ----- \r\nunit : 1/10 mm or 1/254 in.\r\n ----- \r\n", 0),
              0u)
        << log;
    EXPECT_NE(log.find("(normal mode)\r\nLeft margin size   : "), std::string::npos);
    EXPECT_NE(log.find("(fine draft mode)\r\n"), std::string::npos);
    std::string shown = log;  // the edit shows the log with plain line ends
    for (size_t i; (i = shown.find("\r\n")) != std::string::npos;) shown.replace(i, 2, "\n");
    EXPECT_EQ(Text(IDC_TI_LOG), shown);

    Sim({"silent", "2"});
    Click(IDC_TI_AREA);
    Sim({"silent", "0"});
    const std::string failed = Page().GetLog().substr(log.size());
    EXPECT_EQ(
        failed.rfind("Print area information\r\n ----- \r\nGet print area information error.\r\n ----- \r\n"
                     "Status  (0x ",
                     0),
        0u)
        << failed;
    EXPECT_NE(failed.find("\r\nWarning (0x "), std::string::npos);
    EXPECT_EQ(Traces("CPageTestPrintXQ::OnBnClickedBtnPrnArea"), 1);

    // The USB descriptor report names the maker from the vendor table and the strings the printer gave.
    const size_t nBefore = Page().GetLog().size();
    Click(IDC_TI_USB);
    const std::string usb = Page().GetLog().substr(nBefore);
    EXPECT_EQ(usb.rfind("Device Descriptor:\r\n", 0), 0u) << usb;
    EXPECT_NE(usb.find("idVendor:           0x2A5B (Tintara)\r\n"), std::string::npos) << usb;
    EXPECT_NE(usb.find("iSerialNumber:        0x03 (XQ000021)\r\n"), std::string::npos) << usb;
    EXPECT_NE(usb.find(" (Printer)\r\n"), std::string::npos) << usb;
    Shot("page_testprint_xq_image");
}

TEST_F(TestPrintPages, SettingsFileRoundTripWithClampedValues) {
    UsePrinter("GLN00021");
    Show<CPageTestPrintGLN>(IDD_TESTPRINT_GLN);
    Click(IDC_TP_EXT_DATA);
    Check(IDC_TI_FEED, true);
    SetSpin(IDC_TI_FEED_SPIN, 10235);
    Check(IDC_TI_AFTER, true);
    SetSpin(IDC_TI_AFTER_SPIN, 40);
    SetSpin(IDC_TI_WIDTH_SPIN, 1024);
    SetSpin(IDC_TI_NUMBER_SPIN, 3);
    Check(IDC_TI_BOX_M, false);
    m_page->SetDlgItemText(IDC_TI_FILE_K, "/data/k.tif");
    Select(IDC_TI_PRINT_MODE, 3);
    const fs::path ini = SimEnvironment::s_dir / "settings.ini";
    NextFile(ini);
    Click(IDC_TI_SAVE);
    std::ifstream f(ini);
    std::stringstream text;
    text << f.rdbuf();
    for (const char* line : {"[PRINTMODE_GL]", "PRINT_MODE=3", "FEED_ADJUST_VALUE=10235",
                             "ENABLE_AFTER_HEATER=1", "AFTER_HEATER_VALUE=360", "PRINT_WIDTH=1024",
                             "PRINT_NUMBER=3", "COLOR_TYPE=59", "DATAFILE_K=/data/k.tif"})
        EXPECT_NE(text.str().find(line), std::string::npos) << line << "\n" << text.str();

    // Everything changed, then loaded back.
    Check(IDC_TI_FEED, false);
    SetSpin(IDC_TI_AFTER_SPIN, 15);
    SetSpin(IDC_TI_WIDTH_SPIN, 7);
    Check(IDC_TI_BOX_M, true);
    Select(IDC_TI_PRINT_MODE, 0);
    m_page->SetDlgItemText(IDC_TI_FILE_K, "");
    NextFile(ini);
    Click(IDC_TI_LOAD);
    EXPECT_TRUE(m_page->IsDlgButtonChecked(IDC_TI_FEED));
    EXPECT_TRUE(Enabled(IDC_TI_FEED_EDIT));
    EXPECT_EQ(Spin(IDC_TI_FEED_SPIN), 10235);
    EXPECT_EQ(Text(IDC_TI_FEED_EDIT), "102.35");
    EXPECT_EQ(Spin(IDC_TI_AFTER_SPIN), 40);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 1024);
    EXPECT_FALSE(m_page->IsDlgButtonChecked(IDC_TI_BOX_M));
    EXPECT_EQ(Text(IDC_TI_FILE_K), "/data/k.tif");
    EXPECT_EQ(dynamic_cast<CComboBox*>(m_page->GetDlgItem(IDC_TI_PRINT_MODE))->GetCurSel(), 3);

    // Values outside a spin's range come back at its limit; a missing section gives 0 (or the minimum).
    std::ofstream(ini)
        << "[PRINTMODE_GL]\r\nPRINT_NUMBER=5000\r\nPRINT_WAIT=-4\r\nFEED_ADJUST_VALUE=20000\r\n"
           "[PRINTMODE_XR1]\r\nPRINT_WIDTH=99\r\n";
    NextFile(ini);
    Click(IDC_TI_LOAD);
    EXPECT_EQ(Spin(IDC_TI_NUMBER_SPIN), 999);
    EXPECT_EQ(Text(IDC_TI_NUMBER), "999");
    EXPECT_EQ(Spin(IDC_TI_INTERVAL_SPIN), 0);
    EXPECT_EQ(Spin(IDC_TI_FEED_SPIN), 10300);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 0);
    EXPECT_EQ(Spin(IDC_TI_AFTER_SPIN), 15);  // stored 0 is below the Celsius range
    Shot("page_testprint_gln_image");
}

// A user prints a one-colour TIFF from the test-print page of each family.
TEST_F(TestPrintPages, TiffPrintFromThePageOfEachFamily) {
    struct Case {
        const char* serial;
        UINT nTemplate;
        void (*show)(TestPrintPages&);
        uint32_t lineBytes;  // K only; a 2-bit mode sends the 1-bit rows as 128 pixels of 2 bits
    };
    const auto tif = tifftest::WriteTiff(
        SimEnvironment::s_dir, "page", 256, 64,
        tifftest::Raster(256, 64, [](uint32_t r, uint32_t i) { return static_cast<uint8_t>(r * 3 + i); }));
    const Case cases[] = {
        {"GLN00021", IDD_TESTPRINT_GLN, &ShowPage<CPageTestPrintGLN, IDD_TESTPRINT_GLN>, 32},
        {"XQ000021", IDD_TESTPRINT_XQ, &ShowPage<CPageTestPrintXQ, IDD_TESTPRINT_XQ>, 32},
        {"ZW000021", IDD_TESTPRINT_ZW, &ShowPage<CPageTestPrintZW, IDD_TESTPRINT_ZW>, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        UsePrinter(c.serial);
        c.show(*this);
        Click(IDC_TP_EXT_DATA);
        for (const ImageColorRow& row : kImageColorRows)
            if (m_page->GetDlgItem(static_cast<int>(row.nBox)))
                Check(static_cast<int>(row.nBox), row.nBit == 0x01);
        NextFile(tif);
        Click(IDC_TI_BROWSE_K);
        EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 256);
        EXPECT_EQ(Spin(IDC_TI_HEIGHT_SPIN), 64);
        const size_t nBefore = Jobs().size();
        CScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);  // a 2-bit mode asks about the 1-bit file's size
        Click(IDC_TI_START);
        const auto jobs = Jobs();
        ASSERT_EQ(jobs.size(), nBefore + 1) << Page().GetLog();
        EXPECT_TRUE(jobs.back().complete);
        EXPECT_EQ(jobs.back().colorMask, 0x01);
        EXPECT_EQ(jobs.back().totalLines, 64u);
        EXPECT_EQ(jobs.back().lineSize, c.lineBytes);
        EXPECT_NE(Page().GetLog().find("Print Start !"), std::string::npos);
        EXPECT_EQ(Page().GetLog().find("Error Occurred."), std::string::npos) << Page().GetLog();
        m_page->DestroyWindow();
        m_page.reset();
    }
}

// A TIFF header of 262 bytes that declares 2,000,000 x 2,000,000 pixels of one bit.
std::string HugeTiffHeader() {
    std::string b = {'I', 'I', 42, 0, 8, 0, 0, 0};
    auto u16 = [&b](unsigned v) {
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>(v >> 8);
    };
    auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const unsigned entries[][3] = {{256, 4, 2000000}, {257, 4, 2000000}, {258, 3, 1},
                                   {259, 3, 1},       {273, 4, 200},     {277, 3, 1}};
    u16(6);
    for (const auto& e : entries) {
        u16(e[0]);
        u16(e[1]);
        u32(1);
        u32(e[2]);
    }
    u32(0);
    b.resize(262, '\0');
    return b;
}

// The print's width and length come from the file named in the path edit, typed or browsed, and a
// width or length typed over them counts; a file the reader refuses leaves no sizes behind.
TEST_F(TestPrintPages, TypedPathsAndSizesCountAndARefusedFileClearsTheSizes) {
    UsePrinter("GLN00021");
    Show<CPageTestPrintGLN>(IDD_TESTPRINT_GLN);
    Click(IDC_TP_EXT_DATA);
    for (int i = 0; i < 6; ++i) Check(static_cast<int>(kImageColorRows[i].nBox), i == 0);
    const auto tif = tifftest::WriteTiff(
        SimEnvironment::s_dir, "typed", 256, 64,
        tifftest::Raster(256, 64, [](uint32_t r, uint32_t i) { return static_cast<uint8_t>(r + i); }));
    auto typeInto = [&](int nId, const std::string& text) {
        m_page->SetDlgItemText(nId, "");
        uitest::Type(m_page->GetDlgItemHwnd(nId), text);
    };
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);  // the 2-bit mode asks about the 1-bit file's size
    size_t nJobs = Jobs().size();
    typeInto(IDC_TI_FILE_K, tif.string());
    Click(IDC_TI_START);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 256);
    EXPECT_EQ(Spin(IDC_TI_HEIGHT_SPIN), 64);
    ASSERT_EQ(Jobs().size(), ++nJobs) << Page().GetLog();
    EXPECT_EQ(Jobs().back().totalLines, 64u);

    // A length typed over the file's counts.
    typeInto(IDC_TI_HEIGHT, "32");
    Click(IDC_TI_START);
    ASSERT_EQ(Jobs().size(), ++nJobs) << Page().GetLog();
    EXPECT_EQ(Jobs().back().totalLines, 32u);

    // A typed path that cannot be read clears both sizes, says why, and nothing is printed.
    typeInto(IDC_TI_FILE_K, (SimEnvironment::s_dir / "missing.tif").string());
    Click(IDC_TI_START);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 0);
    EXPECT_EQ(Spin(IDC_TI_HEIGHT_SPIN), 0);
    EXPECT_EQ(Jobs().size(), nJobs);
    EXPECT_NE(
        Page().GetLog().find("Can't open file(" + (SimEnvironment::s_dir / "missing.tif").string() + ")!"),
        std::string::npos)
        << Page().GetLog();
    EXPECT_NE(Page().GetLog().find("Illegal parameter(Width,Height)"), std::string::npos);

    // A browsed file of 262 bytes that declares 2,000,000 x 2,000,000 pixels is refused: the sizes of
    // the file before go, and no size question offers it.
    NextFile(tif);
    Click(IDC_TI_BROWSE_K);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 256);
    const fs::path huge = SimEnvironment::s_dir / "huge.tif";
    std::ofstream(huge, std::ios::binary) << HugeTiffHeader();
    ASSERT_EQ(fs::file_size(huge), 262u);
    NextFile(huge);
    Click(IDC_TI_BROWSE_K);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 0);
    EXPECT_EQ(Spin(IDC_TI_HEIGHT_SPIN), 0);
    EXPECT_NE(Page().GetLog().find("Image data exceeds the file"), std::string::npos) << Page().GetLog();
    SetSpin(IDC_TI_WIDTH_SPIN, 2000000);
    SetSpin(IDC_TI_HEIGHT_SPIN, 2000000);
    boxes.Clear();
    Click(IDC_TI_START);
    EXPECT_TRUE(boxes.Shown().empty()) << boxes.Shown()[0].text;
    EXPECT_EQ(Jobs().size(), nJobs);
}

TEST_F(TestPrintPages, BinPrintChecksThePaddedSizeAndNeverPrintsUnasked) {
    UsePrinter("GLN00021");
    Show<CPageTestPrintGLN>(IDD_TESTPRINT_GLN);
    Click(IDC_TP_EXT_DATA);
    Click(IDC_TI_BIN_MODE);
    for (int i = 0; i < 6; ++i) Check(static_cast<int>(kImageColorRows[i].nBox), i == 0);
    // 1000 pixels at the standard mode's 2 bits, K only: lines of 256 bytes, padded to 1024 pixels.
    const fs::path bin = SimEnvironment::s_dir / "img_1000_20.bin";
    std::ofstream(bin, std::ios::binary) << std::string(256 * 20, '\x5a');
    NextFile(bin);
    Click(IDC_TI_BIN_BROWSE);
    EXPECT_EQ(Spin(IDC_TI_WIDTH_SPIN), 1000);
    EXPECT_EQ(Spin(IDC_TI_HEIGHT_SPIN), 20);
    EXPECT_EQ(Text(IDC_TI_BIN_FILE), bin.string());
    size_t nJobs = Jobs().size();
    {
        CScriptedMessageBoxes boxes;
        Click(IDC_TI_START);
        EXPECT_TRUE(boxes.Shown().empty());  // the padded size is the expected one: no question
    }
    ASSERT_EQ(Jobs().size(), ++nJobs) << Page().GetLog();
    EXPECT_EQ(Jobs().back().lineSize, 256u);
    EXPECT_NE(Page().GetLog().find("DataSize --- 5120\r\n(5KB)\r\n"), std::string::npos) << Page().GetLog();

    // One byte short, while another box of the program is open: the question cannot be asked, so no print.
    std::ofstream(bin, std::ios::binary) << std::string(256 * 20 - 1, '\x5a');
    g_bMessageBoxShowing = 1;
    Click(IDC_TI_START);
    g_bMessageBoxShowing = 0;
    EXPECT_EQ(Jobs().size(), nJobs);

    // A print mode outside the table (from a settings file) stops the print.
    const fs::path ini = SimEnvironment::s_dir / "mode4.ini";
    std::ofstream(ini)
        << "[PRINTMODE_GL]\r\nPRINT_MODE=4\r\nPRINT_WIDTH=1000\r\nPRINT_LENGTH=20\r\nPRINT_NUMBER=1\r\n"
           "COLOR_TYPE=1\r\nPRINT_BIN_MODE=1\r\nDATAFILE_BIN="
        << bin.string() << "\r\n";
    NextFile(ini);
    Click(IDC_TI_LOAD);
    EXPECT_EQ(dynamic_cast<CComboBox*>(m_page->GetDlgItem(IDC_TI_PRINT_MODE))->GetCurSel(), -1);
    Click(IDC_TI_START);
    EXPECT_EQ(Jobs().size(), nJobs);
    const std::string& log = Page().GetLog();
    EXPECT_EQ(log.substr(log.size() - 20), "Illegal print mode\r\n");
}

TEST_F(TestPrintPages, XqPatternButtonsFollowTheModeAndQuality) {
    UsePrinter("XQ000021");
    Show<CPageTestPrintXQ>(IDD_TESTPRINT_XQ);
    Select(IDC_TP_PRINT_MODE, 5);  // 高濃度2
    for (int id : {IDC_TP_PAT_25, IDC_TP_PAT_26, IDC_TP_PAT_27, IDC_TP_PAT_22})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(IDC_TP_PAT_0));
    Select(IDC_TP_PRINT_MODE, 2);  // 標準1, quality オフ
    for (int id : {IDC_TP_PAT_25, IDC_TP_PAT_26, IDC_TP_PAT_27, IDC_TP_PAT_22})
        EXPECT_TRUE(Enabled(id)) << id;
    Select(IDC_TP_QUALITY, 1);  // モード1: only 25 stays
    EXPECT_TRUE(Enabled(IDC_TP_PAT_25));
    EXPECT_FALSE(Enabled(IDC_TP_PAT_26));
    // Locked by an accepted request, everything waits for the printer; unlocked, the rule holds again.
    m_page->EnableControls(FALSE);
    EXPECT_FALSE(Enabled(IDC_TP_PAT_25));
    EXPECT_FALSE(Enabled(IDC_TI_START));
    m_page->EnableControls(TRUE);
    EXPECT_TRUE(Enabled(IDC_TP_PAT_25));
    EXPECT_FALSE(Enabled(IDC_TP_PAT_26));

    // The bidirectional check with "3" sends parameter 13 on XQ.
    Select(IDC_TP_RND_PARAM, 2);
    Click(IDC_TP_CHK_RND);
    int nFound = 0;
    for (auto& e : SimEnvironment::s_server->byteLog(m_serial)) {
        const std::string hex = e.toPrinter && e.pipe == 1 ? Hex(e.bytes) : "";
        if (hex.size() > 8 && hex.substr(hex.size() - 8) == "00 05 0d") ++nFound;
    }
    EXPECT_EQ(nFound, 1);
}

}  // namespace
