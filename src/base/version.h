/*
 * Defines the version text that exported reports put into their title.
 */
#pragma once

#define KAVU_VERSION_TEXT "3.2024.07.12.2320"
