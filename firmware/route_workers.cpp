/*
 * Maps each update route to the function that runs it on a thread of its own. A fixed table pairs
 * a route with its worker, and the lookup walks that table in order.
 */
#include "firmware/route_workers.h"

#include "firmware/camera_routes.h"
#include "firmware/crc_loader_route.h"
#include "firmware/hid_image_routes.h"
#include "firmware/loader_switch_routes.h"
#include "firmware/multi_pass_route.h"
#include "firmware/report_channel_routes.h"
#include "firmware/stm32_loader_route.h"

namespace {

struct BuiltRoute {
  UpdateRoute route;
  RouteWorker worker;
};

// One row per route. A route listed twice would only ever yield its first worker, because the
// lookup stops at the first match.
constexpr BuiltRoute kBuiltRoutes[] = {
    {UpdateRoute::HidImageVersionGate, RunHidImageUpdateVersionGate},
    {UpdateRoute::HidImage, RunHidImageUpdate},
    {UpdateRoute::HidImageReopen, RunHidImageUpdateReopen},
    {UpdateRoute::ReportChannelPolled, RunReportChannelUpdatePolled},
    {UpdateRoute::ReportChannel, RunReportChannelUpdate},
    {UpdateRoute::ReportAndHid, RunReportAndHidUpdate},
    {UpdateRoute::HidImageWithReboot, RunHidImageUpdateWithReboot},
    {UpdateRoute::HidMultiPass, RunHidMultiPassUpdate},
    {UpdateRoute::TripleStage, RunTripleStageUpdate},
    {UpdateRoute::DualChipTwoImages, RunDualChipUpdateTwoImages},
    {UpdateRoute::DualChip, RunDualChipUpdate},
    {UpdateRoute::CameraAndLoader, RunCameraAndLoaderUpdate},
    {UpdateRoute::CameraCopy, RunCameraCopyUpdate},
    {UpdateRoute::HidCrcLoader, RunHidCrcLoaderUpdate},
    {UpdateRoute::Stm32Loader, RunStm32LoaderUpdate},
};

}  // namespace

RouteWorker WorkerOf(UpdateRoute route) {
  for (const BuiltRoute& built : kBuiltRoutes) {
    if (built.route == route) return built.worker;
  }
  // Any route with no row in the table ends here with null.
  return nullptr;
}
