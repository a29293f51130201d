// The USB DFU path under the fault sweep: a helmet written through one
// engine, and the two-unit product written one chip after the other.
#include "sim/dfu_function.h"
#include "sim/ps_devices.h"
#include "tests/system/firmware_route_fixture.h"

namespace wizard_test {
namespace {

TEST_F(FirmwareRouteTest, TheDfuRoutesFailCleanlyWhereverTheDeviceFails) {
  SweepFaults({.name = "one engine",
               .productId = 0x4D10,
               .setUp = [&] {
                 bus->Plug(sim::MakePsDevice(sim::Family4D10(0x4D10, 42)));
                 return WriteContainer(DfuImageFor(0x4D10));
               },
               .recognise = true});
  SweepFaults({.name = "two units, one after the other",
               .productId = 0x5310,
               .setUp = [&] {
                 sim::MakePsTwoUnitDevice().Plug(*bus);
                 return WriteContainer(DfuImageFor(0x5310));
               },
               .recognise = true});
  RecordProperty("swept_jobs", sweptJobs);
}

}  // namespace
}  // namespace wizard_test
