// bench_zip_write ARCHIVE FOLDER: packs FOLDER as the program's log archive does (CSV, BIN and pdf
// files under the folder's name), and nothing else, so that its process costs what the archive costs.
#include "core/PathText.h"
#include "core/ZipArchiveWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    ZipArchiveWriter zip;
    zip.AddExtension(".pdf");
    if (!zip.Open(orvn::FromUtf8(argv[1])) || !zip.AddFolder(orvn::FromUtf8(argv[2])) || !zip.Close())
        return 1;
    return 0;
}
