/*
 * Hands out the settings built into the app, or the override while one is set. An override
 * replaces the whole set, so a field left empty in it does not fall back to the build's. Don't
 * keep a reference from Get across a call to Override.
 */
#include "cloud/client/cloud_settings.h"

#include "cloud/build_settings.h"

namespace mivo {

namespace {

std::optional<CloudSettings> overridden;

const CloudSettings kBuilt{.apiHost = build::kCloudApiHost,
                           .localHostUrl = build::kCloudLocalHostUrl,
                           .devApiKey = build::kCloudDevKey,
                           .prodApiKey = build::kCloudProdKey,
                           .stagingApiKey = build::kCloudStagingKey,
                           .defaultPassphrase = build::kCloudPassphrase};

}  // namespace

const CloudSettings& CloudSettings::Get() { return overridden ? *overridden : kBuilt; }

void CloudSettings::Override(std::optional<CloudSettings> settings) { overridden = std::move(settings); }

}  // namespace mivo
