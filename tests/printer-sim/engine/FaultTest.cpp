// Faults injected through the control channel, and its errors.
#include "SimHarness.h"

using namespace simtest;

// The six values after "status" replace the printer's status words until "auto" hands them back.
// Values may be hex with 0x or plain decimal, as 0x11 and 14 show.
TEST(SimFaults, ForcedStatusWordsAppearInEveryReplyUntilAuto) {
    Sim sim("XQ");
    // The log may already hold entries, so the test counts from here.
    const uint32_t errorsBefore = be32(sim.p->record("errorlog"), 0);
    sim.ctl({"status", "0x31", "0", "0x11", "14", "0", "0"});
    for (const Bytes& req : {cmd(0x0202), cmd(0x8202), cmd(0x9302)}) {
        const Reply r = sim.ask(req);
        EXPECT_EQ(r.status(0), 0x31);
        EXPECT_EQ(r.status(2), 0x11);
        EXPECT_EQ(r.status(3), 14);
    }
    EXPECT_EQ(be16(sim.ask(cmd(0x9302)).data(), 4), 0x31) << "the status code of the current record follows";
    const Bytes log = sim.p->record("errorlog");
    // Several replies carried the forced words, yet the log grew by two only: entries come from
    // setting the status, not from each reply.
    EXPECT_EQ(be32(log, 0), errorsBefore + 2) << "FATAL and COR1 are logged";
    // The log is a four-byte count followed by entries of 44 bytes, newest first. Within an entry
    // the class is at 4 and the code at 12, so the second entry's code is at 4 + 44 + 12 = 60.
    EXPECT_EQ(be32(log, 4 + 4), 2u) << "newest entry: correctable error of the first class";
    EXPECT_EQ(be32(log, 4 + 12), 14u);
    EXPECT_EQ(be32(log, 4 + 44 + 4), 1u) << "then the fatal error";
    EXPECT_EQ(be32(log, 4 + 44 + 12), 0x11u);
    sim.ctl({"status", "auto"});
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1);
}

TEST(SimFaults, RefusalsKeepTheHeadFormAndSizeTheHostReads) {
    struct Case {
        Bytes request;
        size_t size;
        int pipe;
    };
    // The requests differ in head form, so the sizes and pipes do too. A host that reads a fixed
    // number of bytes would get out of step if a refusal came back shorter or on the other pipe.
    const std::vector<Case> cases = {
        {cmd(0x0202), 16, 2},
        {cmd(0x8302), 16, 3},
        {cmd(0x9205, w16(1)), 16, 3},
        {cmd(0x9603, cat({w16(0x0300), w16(2), w16(0x8001)})), 20, 3},
        {cmd(0x0102, cat({w16(0x0201), w16(28), Bytes(28, 0)})), 36, 2},
        {cmd(0x0D01, Bytes(16, 0)), 32, 2},
    };
    Sim sim("ZW");
    // The count comes from the table, so each case uses up one refusal and the request after the
    // loop is answered normally again.
    sim.ctl({"refuse", std::to_string(cases.size())});
    for (const auto& c : cases) {
        const Reply r = sim.ask(c.request);
        EXPECT_EQ(r.pipe, c.pipe);
        EXPECT_EQ(r.bytes.size(), c.size);
        // Bit 2 must be set and bit 0 clear. The 20-byte and 36-byte replies are checked at status
        // word 2, the others at word 0.
        EXPECT_EQ(r.status(c.size == 20 || c.size == 36 ? 2 : 0) & 0x05, 0x04);
    }
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1) << "only N requests are refused";
}

TEST(SimFaults, SilentDelayAndShortReplies) {
    Sim sim("GLN");
    sim.ctl({"silent", "2"});
    // write returns the list of replies, so it can show that none came. Both swallowed requests
    // count, although they are different commands.
    EXPECT_TRUE(sim.write(cmd(0x0202)).empty());
    EXPECT_TRUE(sim.write(cmd(0x8302)).empty());
    EXPECT_EQ(sim.write(cmd(0x0202)).size(), 1u);

    sim.ctl({"delay", "250"});
    auto late = sim.write(cmd(0x8302));
    ASSERT_FALSE(late.empty());
    // The delay is a time stamp on the reply, not a wait inside write.
    for (const auto& t : late) EXPECT_EQ(t.readyAt, sim.now + std::chrono::milliseconds(250));
    sim.ctl({"delay", "0"});
    EXPECT_EQ(sim.write(cmd(0x0202)).at(0).readyAt, sim.now);

    sim.ctl({"short", "10"});
    // A whole reply is a 16-byte head and 512 bytes of data; ten bytes end inside the head.
    EXPECT_EQ(sim.ask(cmd(0x8302)).bytes.size(), 10u);
    EXPECT_EQ(sim.ask(cmd(0x8302)).bytes.size(), 16u + 512u) << "only the next reply is cut";
}

TEST(SimFaults, GarbledRepliesAreRepeatableForOneSeedAndStopAtZero) {
    auto replies = [](const char* seed, const char* permille) {
        // Each run gets a new simulator, so two runs with one seed start from the same state and
        // can be compared reply by reply.
        Sim sim("XQ");
        sim.ctl({"garble", seed, permille});
        std::vector<Bytes> out;
        for (int i = 0; i < 40; ++i) out.push_back(sim.ask(cmd(0x8302)).bytes);
        return out;
    };
    const Bytes good = Sim("XQ").ask(cmd(0x8302)).bytes;
    const auto all = replies("7", "1000");
    // A garbling step that happened to write back the byte already there would fail here.
    for (const Bytes& r : all) EXPECT_NE(r, good) << "every reply is spoiled at 1000 per mille";
    EXPECT_EQ(replies("7", "1000"), all) << "the same seed spoils the same way";
    EXPECT_NE(replies("8", "1000"), all);
    for (const Bytes& r : replies("7", "0")) EXPECT_EQ(r, good);
}

TEST(SimFaults, FieldPokesPutChosenBytesIntoRecords) {
    Sim sim("XQ");
    // The offset is decimal and counts from the start of the record, while the bytes are hex: 29CC
    // at 20 is 0x29CC = 10700.
    sim.ctl({"field", "current", "57", "07"});      // panel cell count out of range
    sim.ctl({"field", "media", "20", "29CC"});      // slot 0 FeedRevise 10700
    sim.ctl({"field", "printer", "12", "410142"});  // serial with a control character
    const Bytes cur = sim.ask(cmd(0x9302)).data();
    EXPECT_EQ(cur[57], 7) << "the poke survives the live fields being refreshed";
    sim.advance(1000);
    EXPECT_EQ(sim.ask(cmd(0x9302)).data()[57], 7);
    EXPECT_EQ(be16(sim.ask(cmd(0x8502)).data(), 20), 0x29CC);
    const Bytes info = sim.p->record("printer");
    EXPECT_EQ(Bytes(info.begin() + 12, info.begin() + 15), (Bytes{0x41, 0x01, 0x42}));
    sim.ctl({"field-clear"});
    // Clearing the pokes brings back the live value, 41, in place of the poked 7.
    EXPECT_EQ(sim.ask(cmd(0x9302)).data()[57], 41);
}

TEST(SimFaults, ProductNameAndCapabilityWordCanBeMadeUnsupported) {
    Sim sim("XQ");
    sim.ctl({"product", "VRQKT-9999"});
    EXPECT_EQ(sim.p->identity().product, "VRQKT-9999");
    sim.ctl({"capability", "0"});
    // The capability word sits at data offset 8 in the replies to both commands, and both must
    // follow the change.
    EXPECT_EQ(be32(sim.ask(cmd(0x0302)).data(), 8), 0u);
    EXPECT_EQ(be32(sim.ask(cmd(0x8302)).data(), 8), 0u);
}

TEST(SimFaults, BulkSequenceIdChangesAfterTheChosenPage) {
    Sim sim("ZW");
    // The new id is 7 and takes over once two pages have been served.
    sim.ctl({"sequence", "7", "2"});
    auto page = [&](uint32_t offset) {
        return sim.ask(cmd(0x8F02, cat({w16(16), w16(0), w32(offset)})), true).data();
    };
    const Bytes first = page(0), second = page(65000), third = page(0);
    // The first two pages belong to one object and must share its id, whatever it is. The third
    // asks for offset 0 again, so different bytes after the 12-byte page header can only come from
    // a new object.
    EXPECT_EQ(be32(first, 8), be32(second, 8));
    EXPECT_EQ(be32(third, 8), 7u);
    EXPECT_NE(Bytes(first.begin() + 12, first.begin() + 100), Bytes(third.begin() + 12, third.begin() + 100))
        << "a new object";
}

TEST(SimFaults, UnplugDropsAnOpenJob) {
    Sim sim("GLN");
    Bytes start = cat({w16(0x0102), w16(72), w16(0x0100), w16(68), w32(600), w32(600), w32(16), w32(10),
                       Bytes(12, 0), Bytes{1, 0, 0, 1}, Bytes(36, 0)});
    ASSERT_EQ(sim.ask(start, true).status() & 0x05, 1);
    sim.p->onUnplug();
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1);
    const auto jobs = sim.p->receivedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // The dropped job stays in the list as unfinished, while the status above is back to 1 as if
    // no job were open.
    EXPECT_FALSE(jobs[0].finished);
}

TEST(SimFaults, MalformedControlCommandsThrowAndChangeNothing) {
    Sim sim("XQ");
    // Among the less obvious cases, 0x10000 does not fit 16 bits, two bytes at offset 511 would
    // run past the record, 0G is not hex and 123 has an odd number of digits.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"frobnicate"},
        {"status", "1", "2"},
        {"status", "0x10000", "0", "0", "0", "0", "0"},
        {"refuse", "-1"},
        {"refuse", "x"},
        {"field", "nosuch", "0", "00"},
        {"field", "current", "511", "0000"},
        {"field", "current", "0", "0G"},
        {"field", "current", "0", "123"},
        {"sequence"},
        {"timing", "1"},
        {"capability", "zz"},
    };
    // Comparing the whole record shows that no command was half applied before it threw.
    const Bytes before = sim.p->record("current");
    for (const auto& args : bad)
        EXPECT_THROW(sim.ctl(args), std::invalid_argument) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(sim.p->record("current"), before);
    EXPECT_EQ(sim.ask(cmd(0x0202)).status(), 1);
    const std::string help = sim.ctl({"help"});
    for (const char* word : {"status", "refuse", "silent", "delay", "short", "field", "sequence", "product",
                             "capability", "clickchargejob", "media"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}
