/*
 * Puts the link check used in leg cleaning to work on a prefix, wording a failure as a message.
 */
#include "series/LinkPrefix.h"

#include "series/LegCleaning.h"

namespace tk {

std::optional<std::string> linkPrefixRefusal(std::string_view prefix) {
    // "../pelot" passes at its first "/", an empty prefix by default; "pelo&x" fails, its "&"
    // preceding any "/", "?" or "#".
    if (isSafeLinkAddress(prefix))
        return std::nullopt;
    return "Pelojen polku \"" + std::string(prefix) +
           "\" ei kelpaa: polun pit\xE4\xE4 alkaa http: tai https: tai olla suhteellinen "
           "(esimerkiksi ../pelot/pelo.php?nimi=).";
}

} // namespace tk
