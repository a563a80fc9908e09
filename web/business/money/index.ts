// The money model: catalogue, tax lines, period rows, summaries, animal costs and the automatic entries.
export { CATALOGUE, EXPENSE_ITEMS, INCOME_ITEMS, ITEM_UNITS, type CatalogueGroup, type CatalogueItem } from './catalogue-data';
export { FALLBACK_TAX_LINE, LEFT_OFF, MONEY_CATEGORIES, PRODUCT_UNITS, SCHEDULE_F_LINES, TAX_LINE_MAP, type ProductUnit } from './tax-line-data';
export { itemById, itemGroupName, itemList, itemsByGroup, itemsOn, ownItemCategory, type ItemEntry } from './catalogue';
export { chosenTaxLine, defaultTaxLine, moneyCategories, productUnit, taxLine, taxLineKey } from './tax-lines';
export { FEED_ROW_PREFIX, feedRow, feedSpecies, moneyView, periodMoney, type MoneyViewRow } from './period-money';
export { moneySummary, type MoneySummary } from './money-summary';
export { periodSummary } from './period-summary';
export { animalCosts, avgFeedPrice, type AnimalCosts } from './animal-costs';
export { animalCostLines, type CostLine } from './animal-cost-lines';
export { productReport, type ProductRow } from './product-report';
export { TAX_CSV_HEADER, taxCsv } from './tax-csv';
export { unitsInPeriod } from './units-in-period';
