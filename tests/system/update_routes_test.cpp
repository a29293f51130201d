// Which route serves a product: one id of every row, the first row winning;
// and every route that runs on a thread has its worker.
#include <gtest/gtest.h>

#include "firmware/route_workers.h"
#include "model/update_routes.h"

namespace {

// One product id for each route, checked against UpdateRouteFor. Neighbouring ids can differ:
// 0x5345 is Stm32Loader while 0x5346 is UsbDfu.
TEST(UpdateRoutes, OneProductOfEveryRow) {
  struct Case {
    int productId;
    UpdateRoute route;
  };
  const Case cases[] = {
      {0x4210, UpdateRoute::HidImageVersionGate}, {0x4530, UpdateRoute::HidImage},
      {0x5345, UpdateRoute::Stm32Loader},         {0x4D86, UpdateRoute::HidMultiPass},
      {0x6042, UpdateRoute::HidImageReopen},      {0x3150, UpdateRoute::TripleStage},
      {0x5632, UpdateRoute::DualChipTwoImages},   {0x5600, UpdateRoute::DualChip},
      {0x6A04, UpdateRoute::ReportChannelPolled}, {0x0068, UpdateRoute::ReportChannel},
      {0x3264, UpdateRoute::CameraAndLoader},     {0x3223, UpdateRoute::ReportAndHid},
      {0x3570, UpdateRoute::HidCrcLoader},        {0x6400, UpdateRoute::CameraCopy},
      {0x6036, UpdateRoute::HidImageWithReboot},  {0x6024, UpdateRoute::LoaderSwitchThenDfu},
      {0x4D10, UpdateRoute::UsbDfu},              {0xCD10, UpdateRoute::UsbDfu},
      {0x5346, UpdateRoute::UsbDfu},
  };
  // A failure prints the id in hexadecimal.
  for (const Case& c : cases) EXPECT_EQ(UpdateRouteFor(c.productId), c.route) << std::hex << c.productId;
}

TEST(UpdateRoutes, EveryThreadedRouteHasAWorkerAndNoOtherDoes) {
  int count = 0;
  const RouteFacts* rows = RouteFactsRows(&count);
  // One row for each route value from zero through UsbDfu.
  ASSERT_EQ(count, static_cast<int>(UpdateRoute::UsbDfu) + 1);
  for (int i = 0; i < count; ++i) {
    // A worker exists exactly when the row's sequence is Worker. A failure prints the row index.
    EXPECT_EQ(WorkerOf(rows[i].route) != nullptr, rows[i].sequence == RouteSequence::Worker) << i;
    // Compared by address, so RouteFactsOf must return this very row; a route listed twice fails
    // at its second row.
    EXPECT_EQ(&RouteFactsOf(rows[i].route), &rows[i]) << i;
  }
}

}  // namespace
