// The farm's own medicine list: the product dialog and the settings card.
export { medicineSpeciesLabel } from './species-label';
export { productForm } from './product-form';
export { medicineCard, wireMedicineCard } from './medicine-card';
export { medicineSettingsCard } from './settings-card';
export { rateText } from './rate-text';
