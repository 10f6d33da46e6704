// orvant-screenshot: renders a dialog template offscreen into a PNG file, so people can look at the
// screens without running the program.
//
//   orvant-screenshot --pack BUILTIN.pack [--language-pack DLL/Orvant_ENG.DLL] --template ID --out FILE.png
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/WinApp.h"

namespace {

int Usage() {
    std::cerr << "usage: orvant-screenshot --pack FILE [--language-pack FILE] --template ID --out FILE.png\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string pack, language, out;
    int id = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Each option takes a value, so a name left without one at the end of the line gets the
        // usage text, whatever the name is.
        if (i + 1 >= argc) return Usage();
        const std::string v = argv[++i];
        if (a == "--pack")
            pack = v;
        else if (a == "--language-pack")
            language = v;
        else if (a == "--out")
            out = v;
        else if (a == "--template")
            id = std::atoi(v.c_str());
        else
            return Usage();
    }
    // An id still at -1 means --template was not given or was negative; 0 passes. With no
    // arguments the loop never runs and this test ends the program.
    if (pack.empty() || out.empty() || id < 0) return Usage();

    std::ifstream in(pack, std::ios::binary);
    if (!in) {
        std::cerr << pack << ": cannot read\n";
        return 1;
    }
    // Being static, the buffer outlives main, so the pointer registered below stays valid until
    // exit.
    static const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    std::string err;
    // The parsed pack is dropped: this is a trial run that turns a bad file into a message before
    // the same bytes are registered.
    if (!res::ResPack::FromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &err)) {
        std::cerr << pack << ": " << err << "\n";
        return 1;
    }
    res::Resources::RegisterBuiltinPack(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (!language.empty() && !res::Resources::LoadLanguagePack(language, &err)) {
        std::cerr << err << "\n";
        return 1;
    }
    const res::DialogTemplate* t = res::Resources::FindDialog(id);
    if (!t) {
        std::cerr << "no template " << id << "\n";
        return 1;
    }

    UiEnsureApplication();
    CWnd host;
    CDialog dlg(static_cast<UINT>(id));
    bool ok = false;
    if (t->style & WS_CHILD) {
        // pages and panels are shown inside a plain window of their own size
        const CRect r(0, 0, DluToPixelX(t->cx + t->x), DluToPixelY(t->cy + t->y));
        ok = host.Create("OrvantFrame", "", WS_OVERLAPPED, r, nullptr, 0) &&
             dlg.Create(static_cast<UINT>(id), &host);
        if (ok) dlg.ShowWindow(SW_SHOW);
    } else {
        ok = dlg.Create(static_cast<UINT>(id));
    }
    if (!ok) {
        std::cerr << "cannot create template " << id << "\n";
        return 1;
    }
    // Handles the events queued by creation before the picture is taken.
    UiPumpEvents();
    const CBitmap shot = uitest::Render(dlg.GetSafeHwnd());
    // The temporary name stays in the folder of the output, so the rename replaces the old picture
    // in one step; the process id keeps parallel runs apart.
    const std::string tmp = out + ".tmp" + std::to_string(::getpid());
    if (shot.IsNull() || !shot.SaveToPng(tmp)) {
        std::remove(tmp.c_str());
        std::cerr << out << ": cannot write\n";
        return 1;
    }
    // With an error code, a failed rename reaches the cleanup below instead of throwing.
    std::error_code ec;
    std::filesystem::rename(tmp, out, ec);
    if (ec) {
        std::remove(tmp.c_str());
        std::cerr << out << ": cannot write\n";
        return 1;
    }
    dlg.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
