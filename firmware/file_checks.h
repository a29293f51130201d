// A file written from memory and read back: what the routes that keep files
// beside the program or on a camera's card check before they trust one.
#pragma once

#include <optional>

#include "platform/cstring.h"
#include "platform/md5.h"
#include "platform/types.h"

enum class FileWrite { Written, NotCreated, Short };

// The bytes into a new file (an existing one emptied). A short write, also
// one that shows only when the file is closed (a full disk), deletes it.
FileWrite WriteWholeFile(const CString& path, const BYTE* data, std::size_t size);
// The file's MD5, read back in chunks of 1024 bytes; nothing when it cannot
// be opened. A read error ends the reading, and the digest then differs.
std::optional<Md5Digest> DigestOfFile(const CString& path);
// The file's size, opened on its own with no sharing; nothing when it cannot be.
std::optional<DWORD> SizeOfFile(const CString& path);
