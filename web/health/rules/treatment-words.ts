// Words that show a treatment was named in free text (a health note, an animal note), matched
// without regard to case, and the dose pattern read beside them.
import { deepFreeze } from '../../animals';

/** [key, label, pattern] in the order they are tried. */
export type TreatmentWord = readonly [key: string, label: string, pattern: RegExp];

export const TREATMENT_WORDS: readonly TreatmentWord[] = deepFreeze<TreatmentWord[]>([
  ['cdt', 'CDT', /\bcdt\b|clostridi|bar[- ]?vac\b|covexin|vision\s*7/i],
  ['fenbendazole', 'Safe-Guard', /safe-?\s?guard|fenbendazole|panacur/i],
  ['copper', 'Copper (bolus)', /\bcop+er\b|copasure|ultracruz copper|copper oxide/i],
  ['ivermectin', 'Ivomec', /ivomec|ivermect|ivermectin/i],
  ['moxidectin', 'Cydectin', /cydectin|moxidectin|quest gel/i],
  ['albendazole', 'Valbazen', /valbazen|albendazole/i],
  ['levamisole', 'Prohibit (levamisole)', /prohibit\b|levamisole/i],
  ['doramectin', 'Dectomax', /dectomax|doramectin/i],
  ['morantel', 'Rumatel', /rumatel|morantel/i],
  ['penicillin', 'Penicillin', /penicillin|\bpen[- ]?g\b|combi-?pen|durapen|pen ?aqueous/i],
  ['oxytetracycline', 'LA-200 (oxytetracycline)', /la[- ]?200|oxytet|biomycin|noromycin|liquamycin/i],
  ['florfenicol', 'Nuflor', /nuflor|florfenicol/i],
  ['ceftiofur', 'Excenel / Naxcel', /excenel|naxcel|ceftiofur/i],
  ['tulathromycin', 'Draxxin', /draxxin|tulathromycin/i],
  ['enrofloxacin', 'Baytril', /baytril|enrofloxacin/i],
  ['amprolium', 'Corid', /corid\b|amprolium/i],
  ['toltrazuril', 'Baycox', /baycox|toltrazuril/i],
  ['sulfadimethoxine', 'Albon / Di-Methox', /albon\b|di-?methox|sulfadimethoxine/i],
  ['selenium', 'BO-SE (selenium + vitamin E)', /bo-?\s?se\b|selenium|\bselen\b|mu-?se\b/i],
  ['vitb', 'Vitamin B complex', /vitamin b|b-?complex|thiamine|fortified b/i],
  ['flunixin', 'Banamine', /banamine|flunixin/i],
  ['meloxicam', 'Meloxicam', /meloxicam|metacam/i],
  ['dexamethasone', 'Dexamethasone', /dexameth/i],
  ['oxytocin', 'Oxytocin', /oxytocin/i],
  ['bolus', 'Bolus', /\bbolus(es)?\b/i],
  ['wormer', 'Dewormer', /\bde-?wormer|\bwormer\b|\bde-?wormed\b|\bwormed\b|\bdrench(ed)?\b/i],
  ['vaccine', 'Vaccine', /vaccin|\bvax\b|rabies shot|rhdv|marek/i],
]);

/** A number, optional blanks, then a dose unit ending at a word boundary. */
export const DOSE_PATTERN: RegExp = Object.freeze(/(\d+(?:\.\d+)?)\s*(cc|ml|mls|mg|g|gm|tabs?|tablets?|boluses|bolus|pumps?)\b/i);
