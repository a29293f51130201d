// Picture (bitmap and icon) resource ids. The ids are fixed: the picture
// files under res/ are named after them, and the device catalogue maps
// product ids to them.
#pragma once

#include <vector>

// Application icon.
constexpr unsigned IDI_APP_ICON = 128;

// Pictures of the wizard frame.
constexpr unsigned IDB_NO_DEVICE = 176;       // no device connected
// The frame pictures sit among the device ids: 184, 186 and 188 lie between IDB_DEVICE_181 and
// IDB_DEVICE_192. A new id must therefore be checked against every group here, not only its own.
constexpr unsigned IDB_WARNING = 184;         // warning symbol
constexpr unsigned IDB_PRODUCT_LOGO = 186;  // the product logo on blue; also shown for a device without a picture of its own
constexpr unsigned IDB_HELP_BUTTON = 188;
// 218 lies between IDB_DEVICE_216 and IDB_DEVICE_219.
constexpr unsigned IDB_PAGE_FRAME = 218;
// 303 sits just under IDB_DEVICE_304.
constexpr unsigned IDB_CHECKBOX_STRIP = 303;  // check-box states side by side
// 504 and the background's 505 fall between IDB_DEVICE_497 and IDB_DEVICE_506.
constexpr unsigned IDB_WELCOME = 504;         // WELCOME page picture
constexpr unsigned IDB_BACKGROUND = 505;

// Flags of the interface languages, in UiLanguage order.
constexpr unsigned IDB_FLAG_ENGLISH = 203;
constexpr unsigned IDB_FLAG_FRENCH = 204;
constexpr unsigned IDB_FLAG_GERMAN = 205;
constexpr unsigned IDB_FLAG_ITALIAN = 206;
constexpr unsigned IDB_FLAG_JAPANESE = 207;
constexpr unsigned IDB_FLAG_KOREAN = 208;
constexpr unsigned IDB_FLAG_SPANISH = 209;
// The flags are not one run: 203 to 209, then 291 to 293, which lie between IDB_DEVICE_289 and
// IDB_DEVICE_294.
constexpr unsigned IDB_FLAG_DUTCH = 291;
constexpr unsigned IDB_FLAG_RUSSIAN = 292;
constexpr unsigned IDB_FLAG_CHINESE = 293;
// 352 lies between IDB_DEVICE_350 and IDB_DEVICE_353.
constexpr unsigned IDB_FLAG_FINNISH = 352;
// 392 and the Polish 393 lie between IDB_DEVICE_391 and IDB_DEVICE_394.
constexpr unsigned IDB_FLAG_CZECH = 392;
constexpr unsigned IDB_FLAG_POLISH = 393;
// Because the flag ids are not consecutive, a flag is found by its index here, never by adding to
// IDB_FLAG_ENGLISH: index 7 gives IDB_FLAG_DUTCH, 291, not 210. The entries run in ascending id
// order. The bound 13 is written out, so a fourteenth entry fails to compile, and an entry left
// out leaves a 0 in the last place.
constexpr unsigned kFlagPictureIds[13] = {
    IDB_FLAG_ENGLISH, IDB_FLAG_FRENCH, IDB_FLAG_GERMAN, IDB_FLAG_ITALIAN, IDB_FLAG_JAPANESE,
    IDB_FLAG_KOREAN, IDB_FLAG_SPANISH, IDB_FLAG_DUTCH, IDB_FLAG_RUSSIAN, IDB_FLAG_CHINESE,
    IDB_FLAG_FINNISH, IDB_FLAG_CZECH, IDB_FLAG_POLISH};

// Device pictures, named by their id; the catalogue says which product
// shows which.
constexpr unsigned IDB_DEVICE_177 = 177;
// Each value equals the number in its name, so a changed value needs a new name as well, or the
// name will mislead.
constexpr unsigned IDB_DEVICE_178 = 178;
constexpr unsigned IDB_DEVICE_179 = 179;
constexpr unsigned IDB_DEVICE_180 = 180;
constexpr unsigned IDB_DEVICE_181 = 181;
// 192 follows 181; none of 182 to 191 names a device.
constexpr unsigned IDB_DEVICE_192 = 192;
constexpr unsigned IDB_DEVICE_193 = 193;
constexpr unsigned IDB_DEVICE_195 = 195;
constexpr unsigned IDB_DEVICE_199 = 199;
constexpr unsigned IDB_DEVICE_200 = 200;
// 211 follows 200, and the flags 203 to 209 fill the gap.
constexpr unsigned IDB_DEVICE_211 = 211;
constexpr unsigned IDB_DEVICE_215 = 215;
constexpr unsigned IDB_DEVICE_216 = 216;
// 219 follows 216, and IDB_PAGE_FRAME at 218 falls between them.
constexpr unsigned IDB_DEVICE_219 = 219;
constexpr unsigned IDB_DEVICE_222 = 222;
constexpr unsigned IDB_DEVICE_223 = 223;
constexpr unsigned IDB_DEVICE_224 = 224;
constexpr unsigned IDB_DEVICE_230 = 230;
// 284 follows 230, and the device ids run on to 289 just below the second flag run at 291.
constexpr unsigned IDB_DEVICE_284 = 284;
constexpr unsigned IDB_DEVICE_286 = 286;
constexpr unsigned IDB_DEVICE_288 = 288;
constexpr unsigned IDB_DEVICE_289 = 289;
constexpr unsigned IDB_DEVICE_294 = 294;
constexpr unsigned IDB_DEVICE_295 = 295;
constexpr unsigned IDB_DEVICE_296 = 296;
constexpr unsigned IDB_DEVICE_297 = 297;
// 304 follows IDB_CHECKBOX_STRIP at 303.
constexpr unsigned IDB_DEVICE_304 = 304;
constexpr unsigned IDB_DEVICE_312 = 312;
constexpr unsigned IDB_DEVICE_313 = 313;
constexpr unsigned IDB_DEVICE_314 = 314;
constexpr unsigned IDB_DEVICE_318 = 318;
constexpr unsigned IDB_DEVICE_319 = 319;
constexpr unsigned IDB_DEVICE_320 = 320;
constexpr unsigned IDB_DEVICE_322 = 322;
constexpr unsigned IDB_DEVICE_329 = 329;
constexpr unsigned IDB_DEVICE_331 = 331;
constexpr unsigned IDB_DEVICE_332 = 332;
constexpr unsigned IDB_DEVICE_333 = 333;
constexpr unsigned IDB_DEVICE_342 = 342;
constexpr unsigned IDB_DEVICE_345 = 345;
constexpr unsigned IDB_DEVICE_346 = 346;
constexpr unsigned IDB_DEVICE_350 = 350;
constexpr unsigned IDB_DEVICE_353 = 353;
constexpr unsigned IDB_DEVICE_354 = 354;
constexpr unsigned IDB_DEVICE_355 = 355;
constexpr unsigned IDB_DEVICE_356 = 356;
constexpr unsigned IDB_DEVICE_357 = 357;
constexpr unsigned IDB_DEVICE_358 = 358;
constexpr unsigned IDB_DEVICE_360 = 360;
constexpr unsigned IDB_DEVICE_361 = 361;
constexpr unsigned IDB_DEVICE_364 = 364;
constexpr unsigned IDB_DEVICE_365 = 365;
constexpr unsigned IDB_DEVICE_366 = 366;
constexpr unsigned IDB_DEVICE_367 = 367;
constexpr unsigned IDB_DEVICE_368 = 368;
constexpr unsigned IDB_DEVICE_369 = 369;
constexpr unsigned IDB_DEVICE_370 = 370;
constexpr unsigned IDB_DEVICE_371 = 371;
constexpr unsigned IDB_DEVICE_375 = 375;
constexpr unsigned IDB_DEVICE_376 = 376;
constexpr unsigned IDB_DEVICE_377 = 377;
constexpr unsigned IDB_DEVICE_378 = 378;
constexpr unsigned IDB_DEVICE_379 = 379;
constexpr unsigned IDB_DEVICE_380 = 380;
constexpr unsigned IDB_DEVICE_381 = 381;
constexpr unsigned IDB_DEVICE_382 = 382;
constexpr unsigned IDB_DEVICE_383 = 383;
constexpr unsigned IDB_DEVICE_384 = 384;
constexpr unsigned IDB_DEVICE_385 = 385;
constexpr unsigned IDB_DEVICE_386 = 386;
constexpr unsigned IDB_DEVICE_387 = 387;
constexpr unsigned IDB_DEVICE_388 = 388;
constexpr unsigned IDB_DEVICE_390 = 390;
constexpr unsigned IDB_DEVICE_391 = 391;
// 394 follows 391, and the Czech and Polish flags fall between them.
constexpr unsigned IDB_DEVICE_394 = 394;
constexpr unsigned IDB_DEVICE_397 = 397;
constexpr unsigned IDB_DEVICE_398 = 398;
constexpr unsigned IDB_DEVICE_399 = 399;
constexpr unsigned IDB_DEVICE_400 = 400;
constexpr unsigned IDB_DEVICE_401 = 401;
constexpr unsigned IDB_DEVICE_402 = 402;
constexpr unsigned IDB_DEVICE_403 = 403;
constexpr unsigned IDB_DEVICE_404 = 404;
constexpr unsigned IDB_DEVICE_405 = 405;
constexpr unsigned IDB_DEVICE_406 = 406;
constexpr unsigned IDB_DEVICE_407 = 407;
constexpr unsigned IDB_DEVICE_408 = 408;
constexpr unsigned IDB_DEVICE_409 = 409;
// 416 follows 409; no id in this file uses 410 to 415.
constexpr unsigned IDB_DEVICE_416 = 416;
constexpr unsigned IDB_DEVICE_417 = 417;
constexpr unsigned IDB_DEVICE_418 = 418;
constexpr unsigned IDB_DEVICE_419 = 419;
constexpr unsigned IDB_DEVICE_420 = 420;
constexpr unsigned IDB_DEVICE_421 = 421;
constexpr unsigned IDB_DEVICE_422 = 422;
constexpr unsigned IDB_DEVICE_423 = 423;
constexpr unsigned IDB_DEVICE_424 = 424;
constexpr unsigned IDB_DEVICE_425 = 425;
constexpr unsigned IDB_DEVICE_426 = 426;
constexpr unsigned IDB_DEVICE_428 = 428;
constexpr unsigned IDB_DEVICE_429 = 429;
constexpr unsigned IDB_DEVICE_430 = 430;
constexpr unsigned IDB_DEVICE_431 = 431;
constexpr unsigned IDB_DEVICE_434 = 434;
constexpr unsigned IDB_DEVICE_435 = 435;
constexpr unsigned IDB_DEVICE_436 = 436;
constexpr unsigned IDB_DEVICE_437 = 437;
constexpr unsigned IDB_DEVICE_438 = 438;
constexpr unsigned IDB_DEVICE_441 = 441;
constexpr unsigned IDB_DEVICE_442 = 442;
constexpr unsigned IDB_DEVICE_443 = 443;
constexpr unsigned IDB_DEVICE_444 = 444;
constexpr unsigned IDB_DEVICE_445 = 445;
constexpr unsigned IDB_DEVICE_446 = 446;
constexpr unsigned IDB_DEVICE_447 = 447;
constexpr unsigned IDB_DEVICE_448 = 448;
constexpr unsigned IDB_DEVICE_449 = 449;
constexpr unsigned IDB_DEVICE_450 = 450;
constexpr unsigned IDB_DEVICE_451 = 451;
constexpr unsigned IDB_DEVICE_452 = 452;
constexpr unsigned IDB_DEVICE_453 = 453;
constexpr unsigned IDB_DEVICE_454 = 454;
constexpr unsigned IDB_DEVICE_455 = 455;
constexpr unsigned IDB_DEVICE_456 = 456;
constexpr unsigned IDB_DEVICE_457 = 457;
constexpr unsigned IDB_DEVICE_458 = 458;
constexpr unsigned IDB_DEVICE_459 = 459;
constexpr unsigned IDB_DEVICE_460 = 460;
constexpr unsigned IDB_DEVICE_461 = 461;
constexpr unsigned IDB_DEVICE_462 = 462;
constexpr unsigned IDB_DEVICE_463 = 463;
constexpr unsigned IDB_DEVICE_464 = 464;
constexpr unsigned IDB_DEVICE_465 = 465;
constexpr unsigned IDB_DEVICE_466 = 466;
constexpr unsigned IDB_DEVICE_468 = 468;
constexpr unsigned IDB_DEVICE_469 = 469;
constexpr unsigned IDB_DEVICE_470 = 470;
constexpr unsigned IDB_DEVICE_471 = 471;
constexpr unsigned IDB_DEVICE_472 = 472;
constexpr unsigned IDB_DEVICE_473 = 473;
constexpr unsigned IDB_DEVICE_478 = 478;
constexpr unsigned IDB_DEVICE_479 = 479;
constexpr unsigned IDB_DEVICE_480 = 480;
constexpr unsigned IDB_DEVICE_481 = 481;
constexpr unsigned IDB_DEVICE_482 = 482;
constexpr unsigned IDB_DEVICE_483 = 483;
constexpr unsigned IDB_DEVICE_484 = 484;
constexpr unsigned IDB_DEVICE_485 = 485;
constexpr unsigned IDB_DEVICE_486 = 486;
constexpr unsigned IDB_DEVICE_487 = 487;
constexpr unsigned IDB_DEVICE_488 = 488;
constexpr unsigned IDB_DEVICE_489 = 489;
constexpr unsigned IDB_DEVICE_490 = 490;
constexpr unsigned IDB_DEVICE_491 = 491;
constexpr unsigned IDB_DEVICE_492 = 492;
constexpr unsigned IDB_DEVICE_494 = 494;
constexpr unsigned IDB_DEVICE_495 = 495;
constexpr unsigned IDB_DEVICE_496 = 496;
constexpr unsigned IDB_DEVICE_497 = 497;
// 506 follows 497, and IDB_WELCOME and IDB_BACKGROUND, 504 and 505, fall between them.
constexpr unsigned IDB_DEVICE_506 = 506;
constexpr unsigned IDB_DEVICE_507 = 507;
// 508 is the highest picture id in this file and IDI_APP_ICON, 128, the lowest, so an ascending
// list of them runs from 128 to 508.
constexpr unsigned IDB_DEVICE_508 = 508;

// Every picture id above, in ascending order, each once.
std::vector<unsigned> AllPictureIds();
