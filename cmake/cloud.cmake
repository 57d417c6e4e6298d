# Where the cloud service is, and the keys that it asks for. A build without them sends nothing: it runs in the
# LocalHost environment, whose address is empty. Give them on the command line, never in a file of the project.
set(TAVRO_CLOUD_API_HOST "" CACHE STRING "The cloud API's https address, for the Dev, Prod and Staging environments")
set(TAVRO_CLOUD_LOCALHOST_URL "" CACHE STRING "The LocalHost environment's base address, such as a stand-in's")
set(TAVRO_CLOUD_DEV_KEY "" CACHE STRING "The gateway key of Dev")
set(TAVRO_CLOUD_PROD_KEY "" CACHE STRING "The gateway key of Prod")
set(TAVRO_CLOUD_STAGING_KEY "" CACHE STRING "The gateway key of Staging")
set(TAVRO_CLOUD_PASSPHRASE "" CACHE STRING "The passphrase that signs requests before the device is registered")

set_source_files_properties(src/cloud/client/cloud_settings.cpp PROPERTIES
                            INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)

# The parents' web area, per environment; Staging uses Dev's. Addresses without a trailing "/".
set(TAVRO_PARENTS_LOCALHOST_URL "" CACHE STRING "The parents' area of the LocalHost environment, such as a stand-in's")
set(TAVRO_PARENTS_DEV_URL "" CACHE STRING "The parents' area of Dev and Staging")
set(TAVRO_PARENTS_PROD_URL "" CACHE STRING "The parents' area of Prod")
set_source_files_properties(src/cloud/parents/parents_settings.cpp PROPERTIES
                            INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)

configure_file(cmake/cloud_build_settings.h.in generated/cloud/build_settings.h @ONLY)
