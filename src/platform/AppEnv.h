#pragma once
// Where the program lives and keeps its data, who runs it, and which version it is.

#include <QString>
#include <cstdint>

// The program folder, with a trailing '/': $ZEMBRAX_HOME when set, else the
// executable's folder, else ~/.local/share/zembrax/ when that folder is not writable.
QString AppPath();
// A file kept beside the program, named as the program always named it
// ("manuais\J9.pdf", "\Config.ini"): backslashes become '/', no doubled delimiter.
QString ArquivoDoPrograma(const QString &relative);

// Root of the user's maps, logs and launch-control files: $ZEMBRAX_DATA when set,
// else ~/Zembrax/ (with a trailing '/').
QString DataRoot();
// Maps a folder or file under the system's "C:\Zembrax\" to the data root
// ("C:\Zembrax\mapas\" -> ~/Zembrax/mapas/); the folders mapas, logs and Controle
// keep one spelling whatever the case given. Any other path only has its backslashes
// turned into '/'.
QString MapearPastaWindows(const QString &windowsPath);

// Name of the user running the program; throws Exception when the system cannot tell.
QString GetWindowsUserName();

// Version words: major<<16|minor, release<<16|build.
struct TVersao {
    uint32_t MS = 0;
    uint32_t LS = 0;
};
TVersao GetFileVersion(const QString &fileName);
TVersao GetAppVersion();
QString VersionToStr(const TVersao &v);

// The file-name part of a path without its extension (cut at the last full stop).
QString NomeSemExtensao(const QString &path);
