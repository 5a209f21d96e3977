find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network DBus Xml Qml Quick Svg Test)
# Qt Test would define each folder's absolute path, which we never use and which defeats the compiler cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Exempi REQUIRED IMPORTED_TARGET exempi-2.0)
pkg_check_modules(QrCodeGen REQUIRED IMPORTED_TARGET qrcodegencpp)
