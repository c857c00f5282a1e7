/*
 * These tests follow the path from a machine's disk serial or keyboard entry to its install
 * identifier, and on to the number read from that identifier's digits. The first ones hand in
 * lambdas as readers, so the choice of source and the hashing are checked without files. The later
 * ones build small sys, proc and run trees under a temporary root and pass that root to the file
 * readers. Each tree is removed before and after its test, so no test sees another's disks.
 */
#include "online/install_id.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include "game/startup.h"

namespace fs = std::filesystem;

namespace {
// The lambdas capture copies, so the readers stay valid after the arguments are gone. An empty
// string plays a reader that found nothing.
MachineReaders Readers(std::string disk, std::string keyboard) {
  return {[disk] { return disk; }, [keyboard] { return keyboard; }};
}

TEST(Md5Text, MatchesTheReferenceVectors) {
  // These are the seven strings of the RFC 1321 test suite. The digests are in upper case, so the
  // comparison fixes the letter case of the output too.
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

// Lengths around the block size, where the padding takes one block or spills into a second.
TEST(Md5Text, LengthsAroundTheBlockSizeMatchTheReference) {
  // MD5 padding adds at least one byte and an eight-byte length. So 55 bytes fill one block
  // exactly (55 + 1 + 8 = 64), while 56 need a second; 119 and 120 are the same edge one block
  // later.
  const std::pair<std::size_t, const char*> kRuns[] = {
      {55, "EF1772B6DFF9A122358552954AD0DF65"},  {56, "3B0C8AC703F828B04C6C197006D17218"},
      {63, "B06521F39153D618550606BE297466D5"},  {64, "014842D480B571495A4A0363793F7367"},
      {65, "C743A45E0D2E6A95CB859ADAE0248435"},  {119, "8A7BD0732ED6A28CE75F6DABC90E1613"},
      {120, "5F61C0CCAD4CAC44C75FF505E1F1E537"}, {1000, "CABE45DCC9AE5B66BA86600CCA6B8BA8"},
  };
  for (const auto& [length, digest] : kRuns) EXPECT_EQ(Md5Text(std::string(length, 'a'), 32), digest) << length;
}

TEST(Md5Text, OtherLengthsGiveTheUsageMessage) {
  // The wrong length yields the message as the return value, not an exception. The -16 shows that
  // the sign is not dropped.
  for (int length : {0, 1, 15, 17, 31, 33, 64, -16}) {
    EXPECT_EQ(Md5Text("abc", length), "请输入正确的 MD5 加密位数(16/32)") << length;
  }
}

TEST(Md5Text, CharacterTakingTwoBytesAborts) {
  // 中 is the two bytes D6 D0 in GBK. One such character empties the whole result; the plain "WD-"
  // before it is not hashed by itself.
  EXPECT_EQ(Md5Text("WD-中", 16), "");
  EXPECT_EQ(Md5Text("中", 32), "");
  // A character the code page lacks is its one-byte "?" rather than an abort.
  EXPECT_EQ(Md5Text("\xF0\x9F\x98\x80", 32), Md5Text("?", 32));
}

TEST(InstallIdentifier, SourceIsDiskThenKeyboardThenError) {
  // Length 0 returns the source text unhashed, so these lines show directly which reader was used.
  EXPECT_EQ(InstallIdentifierFrom(Readers("WD-123", "Bus=0011"), 0), "WD-123");
  EXPECT_EQ(InstallIdentifierFrom(Readers("", "Bus=0011"), 0), "Bus=0011");
  EXPECT_EQ(InstallIdentifierFrom(Readers("", ""), 0), "ERROR");
  EXPECT_EQ(InstallIdentifierFrom(MachineReaders{}, 0), "ERROR");
  // The fallback word is hashed like a serial, so machines without any source share one identifier
  // at length 16.
  EXPECT_EQ(InstallIdentifierFrom(Readers("", ""), 16), Md5Text("ERROR", 16));
}

TEST(InstallIdentifier, LengthSelectsTheForm) {
  const MachineReaders readers = Readers("WD-123", "");
  EXPECT_EQ(InstallIdentifierFrom(readers, 16), Md5Text("WD-123", 16));
  EXPECT_EQ(InstallIdentifierFrom(readers, 32), Md5Text("WD-123", 32));
  // Md5Text answers a wrong length with its usage message, but the identifier becomes the plain
  // word "ERROR", even with a readable serial.
  for (int n : {-1, 1, 15, 24, 64}) EXPECT_EQ(InstallIdentifierFrom(readers, n), "ERROR") << n;
}

TEST(InstallIdentifier, FailuresLeaveItEmpty) {
  // The two characters take two bytes each in GBK, so hashing gives up and leaves the identifier
  // empty. At length 0 nothing is hashed and the same text passes through.
  EXPECT_EQ(InstallIdentifierFrom(Readers("硬盘", ""), 16), "");
  EXPECT_EQ(InstallIdentifierFrom(Readers("硬盘", ""), 0), "硬盘");
  // The exception must not reach the caller. The result is empty and not "ERROR", which is kept
  // for readers that ran and found nothing.
  const MachineReaders throwing{[]() -> std::string { throw std::runtime_error("no access"); }, nullptr};
  EXPECT_EQ(InstallIdentifierFrom(throwing, 16), "");
}

TEST(InstallIdentifier, NumberOfTheFirstFourDigits) {
  // Letters are skipped and the first four digits are read as one decimal number: 8, 0, 0, 2 give
  // 8002 and the fifth digit is ignored. Leading zeros vanish, so 0012 is 12, and no digits at all
  // give 0.
  const std::pair<const char*, int> kNumbers[] = {
      {"A8B0C0D2E0F", 8002}, {"ABCDEFABCDEFABCD", 0}, {"A1B2CDEF", 12}, {"00AB12CD", 12}, {"ABCDEF98", 98},
  };
  for (const auto& [id, number] : kNumbers) EXPECT_EQ(InstallNumberOf(id), number) << id;
  // Digits from both halves of a real identifier: 6, 4, 5 from the first, 3 from the second.
  const std::string id = InstallIdentifierFrom(Readers("WD-123", ""), 16);
  ASSERT_EQ(id, "CA6EB45F3340F5FE");
  EXPECT_EQ(InstallNumberOf(id), 6453);
}

// A machine tree with the files the readers look at.
class MachineTree : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's trees. Only the
  // path is set up here; the directory appears with the first Write.
  MachineTree() : root(fs::path(::testing::TempDir()) / ("machine_" + std::to_string(::getpid()))) {
    fs::remove_all(root);
  }
  ~MachineTree() override { fs::remove_all(root); }
  // The path must be relative, since joining an absolute one would discard the root and write to
  // the real system. The stream is a temporary, so the file is flushed and closed before the next
  // statement reads it.
  void Write(const fs::path& relative, std::string_view text) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << text;
  }
  fs::path root;
};

// How a block device hangs in the device tree.
enum class Attached { Fixed, Removable, OverUsb, Virtual };

// One entry of sys/block as a test describes it; DiskChoice::Add turns it into files.
struct FakeDisk {
  std::string name;
  std::string serial;  // from the device's serial file; "udev:X" for one only udev knows
  Attached attached = Attached::Fixed;
  std::string dev;                   // major:minor
  std::vector<std::string> parts{};  // "name major:minor", or "slave name" for a stacked device
};

// One machine: its disks, its root mount and the serial that must be chosen.
struct DiskCase {
  const char* title;
  std::vector<FakeDisk> disks;
  std::string rootMount;  // the mountinfo line of "/", empty when there is none
  std::string serial;     // the serial the identifier comes from, empty for none
};
// GoogleTest finds this by argument-dependent lookup and prints the title in failure messages
// instead of the struct's raw bytes.
void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.title; }

// Builds the tree for one DiskCase, with the device directories kept apart from sys/block and
// joined to it by links, as in sysfs.
class DiskChoice : public MachineTree, public ::testing::WithParamInterface<DiskCase> {
 protected:
  // Where the disk hangs shows only in this path: both USB kinds sit below a usb2 directory, a
  // fixed disk directly below a PCI address. An empty path means the entry gets no device link.
  static fs::path DevicePath(const FakeDisk& d) {
    switch (d.attached) {
      case Attached::OverUsb:
      case Attached::Removable:
        return "sys/devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/target6:0:0/6:0:0:" + d.name;
      case Attached::Virtual:
        return {};
      case Attached::Fixed:
        break;
    }
    return "sys/devices/pci0000:00/0000:00:1d.0/" + d.name;
  }
  void Add(const FakeDisk& d) {
    const fs::path entry = fs::path("sys/block") / d.name;
    Write(entry / "dev", d.dev + "\n");
    // An OverUsb disk gets "0" here like a fixed one, so the removable flag cannot give it away;
    // only its device path can.
    Write(entry / "removable", d.attached == Attached::Removable ? "1\n" : "0\n");
    // The prefix is five characters long, hence substr(5). The udev record is named after the
    // device number, such as b254:0 for vda.
    if (d.serial.starts_with("udev:")) {
      Write("run/udev/data/b" + d.dev, "E:ID_SERIAL=" + d.serial.substr(5) + "\n");
    }
    if (const fs::path device = DevicePath(d); !device.empty()) {
      // For a serial only udev knows, the file exists but is empty, so the reader has to go on to
      // the udev record.
      Write(device / "serial", d.serial.starts_with("udev:") ? "" : d.serial + "\n");
      // The target is relative to the entry's directory, so the link resolves inside the test
      // root. The writes above come first because the link's parent directory must already exist.
      fs::create_directory_symlink(fs::relative(root / device, root / entry), root / entry / "device");
    }
    // "sda1 8:1" becomes a partition directory with its number. In "slave dm-0" the second word is
    // a device name instead, and it becomes a directory under slaves.
    for (const std::string& part : d.parts) {
      std::istringstream words(part);
      std::string name, dev;
      words >> name >> dev;
      if (name == "slave") {
        fs::create_directories(root / entry / "slaves" / dev);
      } else {
        Write(entry / name / "dev", dev + "\n");
        Write(entry / name / "partition", "1\n");
      }
    }
  }
};

// A USB stick present at start-up once came before an NVMe disk by name and changed the
// identifier, so the player's saved total fell back to 8000.
TEST_P(DiskChoice, RootDiskFirstThenOtherFixedDisksOnly) {
  for (const FakeDisk& d : GetParam().disks) Add(d);
  // An empty root line means no mountinfo file at all. Otherwise a /proc line stands first, so the
  // reader has to go by mount point and cannot just take the first line.
  if (!GetParam().rootMount.empty()) {
    Write("proc/self/mountinfo", "22 28 0:21 / /proc rw - proc proc rw\n" + GetParam().rootMount + "\n");
  }
  EXPECT_EQ(ReadDiskSerial(root), GetParam().serial);
  // The tree holds no input devices, so with no serial the keyboard finds nothing either and the
  // text ends as "ERROR".
  const std::string source = GetParam().serial.empty() ? "ERROR" : GetParam().serial;
  EXPECT_EQ(MachineSourceText(SystemMachineReaders(root)), source);
}

const FakeDisk kLaptopNvme{
    "nvme0n1", "NVME-SYSTEM", Attached::Fixed, "259:0", {"nvme0n1p1 259:1", "nvme0n1p2 259:2"}};
const FakeDisk kSataData{"sda", "SATA-DATA", Attached::Fixed, "8:0", {"sda1 8:1"}};
// This has the same name and number as kSataData, so a case can use one or the other but not both.
const FakeDisk kStick{"sda", "USB-STICK", Attached::Removable, "8:0", {"sda1 8:1"}};
const FakeDisk kUsbDiskCalledFixed{"sdb", "USB-SSD", Attached::OverUsb, "8:16", {"sdb1 8:17"}};
// The third field, 259:2, is the number of nvme0n1p2 in kLaptopNvme. It leads from the mount to
// the partition and from there to the disk.
constexpr const char* kRootOnNvme = "28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw";

// RootOnSataBesideNvme shows the root beating name order: 8:1 belongs to sda, though nvme0n1 sorts
// first. Under the device mapper the way is 253:1, dm-1, dm-0, nvme0n1p2, nvme0n1. The number 0:31
// matches no entry, so that case cannot be settled by number. A removable disk or a loop device
// stays out even when the root is on it.
const DiskCase kDiskCases[] = {
    {"NvmeLaptopWithUsbStick", {kLaptopNvme, kStick}, kRootOnNvme, "NVME-SYSTEM"},
    {"NvmeLaptopWithUsbStickUnknownRoot", {kLaptopNvme, kStick}, "", "NVME-SYSTEM"},
    {"UsbDiskNotMarkedRemovable", {kLaptopNvme, kUsbDiskCalledFixed}, "", "NVME-SYSTEM"},
    {"RootOnNvmeBesideSata", {kSataData, kLaptopNvme}, kRootOnNvme, "NVME-SYSTEM"},
    {"RootOnSataBesideNvme", {kSataData, kLaptopNvme}, "28 1 8:1 / / rw - ext4 /dev/sda1 rw", "SATA-DATA"},
    {"WithoutRootFixedDisksByName", {kLaptopNvme, kSataData}, "", "NVME-SYSTEM"},
    {"RootUnderDeviceMapper",
     {kSataData, kLaptopNvme, {"dm-1", "", Attached::Virtual, "253:1", {"slave dm-0"}},
      {"dm-0", "", Attached::Virtual, "253:0", {"slave nvme0n1p2"}}},
     "28 1 253:1 / / rw - ext4 /dev/mapper/vg-root rw",
     "NVME-SYSTEM"},
    {"RootWithAnonymousDeviceNumber", {kSataData, kLaptopNvme}, "28 1 0:31 / / rw - btrfs /dev/nvme0n1p2 rw",
     "NVME-SYSTEM"},
    {"LoopRamAndZramIgnored",
     {{"loop0", "udev:LOOP", Attached::Virtual, "7:0"},
      {"ram0", "udev:RAM", Attached::Virtual, "1:0"},
      {"zram0", "udev:ZRAM", Attached::Virtual, "252:0"},
      {"vda", "udev:QM00001", Attached::Fixed, "254:0", {"vda1 254:1"}}},
     "28 1 7:0 / / ro - squashfs /dev/loop0 ro",
     "QM00001"},
    {"RemovableIgnored", {kStick, {"sdb", "SATA-B", Attached::Fixed, "8:16"}}, "", "SATA-B"},
    {"OnlyARemovableDisk", {kStick}, "28 1 8:1 / / rw - ext4 /dev/sda1 rw", ""},
    {"NoDiskAtAll", {}, kRootOnNvme, ""},
};

// The titles become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Machines, DiskChoice, ::testing::ValuesIn(kDiskCases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(MachineTree, TrimmedAndUntrimmedSerialsGiveOneIdentifier) {
  // The disk has neither a dev nor a removable file, and its serial must still be read.
  Write("sys/block/sda/device/serial", "   S3Z9NB0K123456   \n");
  EXPECT_EQ(ReadDiskSerial(root), "S3Z9NB0K123456");
  // Padding would change the digest, so the two sides agree only if the serial is trimmed before
  // it is hashed.
  EXPECT_EQ(InstallIdentifierFrom(SystemMachineReaders(root), 16),
            InstallIdentifierFrom(Readers("S3Z9NB0K123456", ""), 16));
}

TEST_F(MachineTree, BlankSerialPassesToTheNextDisk) {
  // The disks are written in reverse name order. By name sda comes first and is blank, so sdb
  // answers before vda.
  Write("sys/block/vda/device/serial", "VIRTIO1\n");
  Write("sys/block/sdb/device/serial", "SATA-B\n");
  Write("sys/block/sda/device/serial", "  \n");  // blank: the next disk answers
  EXPECT_EQ(ReadDiskSerial(root), "SATA-B");
}

TEST_F(MachineTree, UdevSerialWhenTheDeviceHasNone) {
  // The udev record can only be found through this number, since b254:0 is built from it.
  Write("sys/block/vda/dev", "254:0\n");
  Write("sys/block/vda/device/vendor", "0x1af4\n");
  Write("run/udev/data/b254:0", "S:disk/by-id/x\nE:ID_SERIAL= QM00001 \nE:ID_TYPE=disk\n");
  EXPECT_EQ(ReadDiskSerial(root), "QM00001");
}

TEST_F(MachineTree, LastKeyboardOfTheInputDevices) {
  // The last entry with kbd as a whole word among its handlers wins: the power button comes
  // earlier, and the mouse's "kbdx" does not count. The result joins the text of the I: line and
  // the Phys value with a space.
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
  // Nothing was written, so even the root directory is absent. The readers must return empty
  // strings and not throw.
  EXPECT_EQ(ReadDiskSerial(root), "");
  EXPECT_EQ(ReadKeyboardId(root), "");
  EXPECT_EQ(InstallIdentifierFrom(SystemMachineReaders(root), 0), "ERROR");
}
}  // namespace
