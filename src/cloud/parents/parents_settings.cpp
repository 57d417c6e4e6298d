/*
 * Serves the addresses fixed by the build unless an override is set, in which case Get returns
 * that whole set instead.
 */
#include "cloud/parents/parents_settings.h"

#include "cloud/build_settings.h"

namespace mivo {

namespace {

std::optional<ParentsSettings> overridden;

const ParentsSettings kBuilt{
    .localHostUrl = build::kParentsLocalHostUrl, .devUrl = build::kParentsDevUrl, .prodUrl = build::kParentsProdUrl};

}  // namespace

// Not a reference to keep across a call to Override, which can change or destroy what it points
// to.
const ParentsSettings& ParentsSettings::Get() { return overridden ? *overridden : kBuilt; }

void ParentsSettings::Override(std::optional<ParentsSettings> settings) { overridden = std::move(settings); }

}  // namespace mivo
