// The content hash of a site file: what tells a changed page from an unchanged one between
// two builds and between a build and the last upload, whatever the files' times say.
#pragma once

#include <string>
#include <string_view>

namespace tk {

// SHA-256 of the bytes as 64 lower-case hex digits.
std::string contentHash(std::string_view bytes);

} // namespace tk
