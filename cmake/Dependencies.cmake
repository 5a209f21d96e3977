find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network DBus Xml Qml Quick QuickControls2 Svg Test)
find_package(Qt6Keychain REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(ZLIB REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Exempi REQUIRED IMPORTED_TARGET exempi-2.0)
pkg_check_modules(QrCodeGen REQUIRED IMPORTED_TARGET qrcodegencpp)
