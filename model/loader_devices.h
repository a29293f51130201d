// The loader devices that the triple-stage products bring up for their
// second part: the product id each loader shows.
#pragma once

// The loader's product id; 0 for a product with none.
int LoaderProductIdOf(int productId);
