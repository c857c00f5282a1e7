#include "online/install_id.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include <unistd.h>

#include "core/startup.h"

namespace fs = std::filesystem;

namespace {
MachineReaders Readers(std::string disk, std::string keyboard) {
  return {[disk] { return disk; }, [keyboard] { return keyboard; }};
}

TEST(Md5Text, MatchesTheReferenceVectors) {
  const std::pair<const char*, const char*> kVectors[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& [text, digest] : kVectors) {
    EXPECT_EQ(Md5Text(text, 32), digest) << text;
    // The short form is the middle half: characters 9 to 24 of the long one.
    EXPECT_EQ(Md5Text(text, 16), std::string(digest).substr(8, 16)) << text;
  }
}

TEST(Md5Text, OtherLengthsGiveTheUsageMessage) {
  for (int length : {0, 1, 15, 17, 31, 33, 64, -16}) {
    EXPECT_EQ(Md5Text("abc", length), "请输入正确的 MD5 加密位数(16/32)") << length;
  }
}

TEST(Md5Text, CharacterTakingTwoBytesAborts) {
  EXPECT_EQ(Md5Text("WD-中", 16), "");
  EXPECT_EQ(Md5Text("中", 32), "");
  // A character the code page lacks is its one-byte "?" rather than an abort.
  EXPECT_EQ(Md5Text("\xF0\x9F\x98\x80", 32), Md5Text("?", 32));
}

TEST(InstallIdentifier, SourceIsDiskThenKeyboardThenError) {
  EXPECT_EQ(InstallIdentifierFrom(Readers("WD-123", "Bus=0011"), 0), "WD-123");
  EXPECT_EQ(InstallIdentifierFrom(Readers("", "Bus=0011"), 0), "Bus=0011");
  EXPECT_EQ(InstallIdentifierFrom(Readers("", ""), 0), "ERROR");
  EXPECT_EQ(InstallIdentifierFrom(MachineReaders{}, 0), "ERROR");
  EXPECT_EQ(InstallIdentifierFrom(Readers("", ""), 16), Md5Text("ERROR", 16));
}

TEST(InstallIdentifier, LengthSelectsTheForm) {
  const MachineReaders readers = Readers("WD-123", "");
  EXPECT_EQ(InstallIdentifierFrom(readers, 16), Md5Text("WD-123", 16));
  EXPECT_EQ(InstallIdentifierFrom(readers, 32), Md5Text("WD-123", 32));
  for (int n : {-1, 1, 15, 24, 64}) EXPECT_EQ(InstallIdentifierFrom(readers, n), "ERROR") << n;
}

TEST(InstallIdentifier, FailuresLeaveItEmpty) {
  EXPECT_EQ(InstallIdentifierFrom(Readers("硬盘", ""), 16), "");
  EXPECT_EQ(InstallIdentifierFrom(Readers("硬盘", ""), 0), "硬盘");
  const MachineReaders throwing{[]() -> std::string { throw std::runtime_error("no access"); }, nullptr};
  EXPECT_EQ(InstallIdentifierFrom(throwing, 16), "");
}

TEST(InstallIdentifier, NumberOfTheFirstFourDigits) {
  EXPECT_EQ(InstallNumberOf("A8B0C0D2E0F"), 8002);
  EXPECT_EQ(InstallNumberOf("ABCDEFABCDEFABCD"), 0);
  const std::string id = InstallIdentifierFrom(Readers("WD-123", ""), 16);
  ASSERT_EQ(id.size(), 16U);
  EXPECT_LE(InstallNumberOf(id), 9999);
}

// A machine tree with the files the readers look at.
class MachineTree : public ::testing::Test {
 protected:
  MachineTree() : root(fs::path(::testing::TempDir()) / ("machine_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
  }
  ~MachineTree() override { fs::remove_all(root); }
  void Write(const fs::path& relative, std::string_view text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  fs::path root;
};

TEST_F(MachineTree, TrimmedAndUntrimmedSerialsGiveOneIdentifier) {
  Write("sys/block/sda/device/serial", "   S3Z9NB0K123456   \n");
  EXPECT_EQ(ReadDiskSerial(root), "S3Z9NB0K123456");
  EXPECT_EQ(InstallIdentifierFrom(SystemMachineReaders(root), 16),
            InstallIdentifierFrom(Readers("S3Z9NB0K123456", ""), 16));
}

TEST_F(MachineTree, FirstDiskByKindThenName) {
  Write("sys/block/vda/device/serial", "VIRTIO1\n");
  Write("sys/block/sdb/device/serial", "SATA-B\n");
  Write("sys/block/sda/device/serial", "  \n");  // blank: the next disk answers
  Write("sys/block/loop0/device/serial", "LOOP\n");
  EXPECT_EQ(ReadDiskSerial(root), "SATA-B");
}

TEST_F(MachineTree, UdevSerialWhenTheDeviceHasNone) {
  Write("sys/block/vda/dev", "254:0\n");
  Write("run/udev/data/b254:0", "S:disk/by-id/x\nE:ID_SERIAL= QM00001 \nE:ID_TYPE=disk\n");
  EXPECT_EQ(ReadDiskSerial(root), "QM00001");
}

TEST_F(MachineTree, LastKeyboardOfTheInputDevices) {
  Write("proc/bus/input/devices",
        "I: Bus=0019 Vendor=0000 Product=0001 Version=0000\nN: Name=\"Power Button\"\n"
        "P: Phys=LNXPWRBN/button/input0\nH: Handlers=kbd event0\n\n"
        "I: Bus=0011 Vendor=0001 Product=0001 Version=ab41\nN: Name=\"AT Translated Set 2 keyboard\"\n"
        "P: Phys=isa0060/serio0/input0\nH: Handlers=sysrq kbd leds event1\n\n"
        "I: Bus=0011 Vendor=0002 Product=0013 Version=0006\nN: Name=\"Mouse\"\n"
        "P: Phys=isa0060/serio1/input0\nH: Handlers=mouse0 event2 kbdx\n");
  EXPECT_EQ(ReadKeyboardId(root), "Bus=0011 Vendor=0001 Product=0001 Version=ab41 isa0060/serio0/input0");
  EXPECT_EQ(MachineSourceText(SystemMachineReaders(root)), ReadKeyboardId(root));
}

TEST_F(MachineTree, NothingToReadGivesError) {
  EXPECT_EQ(ReadDiskSerial(root), "");
  EXPECT_EQ(ReadKeyboardId(root), "");
  EXPECT_EQ(InstallIdentifierFrom(SystemMachineReaders(root), 0), "ERROR");
}
}  // namespace
