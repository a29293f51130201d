# Libraries that parts of the platform layer are built on, linked privately so
# that system code never sees their headers.
