#pragma once

#include "qelcore/utility/Unicode.h"

#include <boost/noncopyable.hpp>

namespace qelcore::config {

/// Translates the toolkit's own texts, whose keys have the form "$$$/path=English text".
class QELCORE_API Localizer : boost::noncopyable {
public:
    /// An installed localizer uninstalls itself.
    virtual ~Localizer();

    /// Installs a localizer, which the caller still owns.
    static void Set(Localizer* localizer);

    /// The installed localizer, or else one of this class.
    static Localizer& Get();

    /// Here: what follows the first "=" of the key, or the whole key when it has none.
    virtual WideString LocalizeString(std::string_view key);
};

} // namespace qelcore::config
