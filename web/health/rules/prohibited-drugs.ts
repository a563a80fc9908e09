// Drugs that US federal rule 21 CFR 530.41 prohibits for extra-label use in food animals.
// A group limited to species applies only to those; `femaleDairyOnly` only to female dairy animals.
import { deepFreeze } from '../../animals';

export interface ProhibitedGroup {
  readonly id: string;
  readonly group: string;
  /** Names that match as whole words, lower case. */
  readonly names: readonly string[];
  readonly species?: readonly string[];
  readonly femaleDairyOnly?: true;
  /** The line listed on the rules page. */
  readonly text: string;
}

export const FDA_RULE_LINK = 'https://www.ecfr.gov/current/title-21/chapter-I/subchapter-E/part-530/subpart-E/section-530.41';

export const PROHIBITED_DRUGS: readonly ProhibitedGroup[] = deepFreeze<ProhibitedGroup[]>([
  { id: 'chloramphenicol', group: 'Chloramphenicol', names: ['chloramphenicol'], text: 'Chloramphenicol' },
  { id: 'clenbuterol', group: 'Clenbuterol', names: ['clenbuterol'], text: 'Clenbuterol' },
  { id: 'des', group: 'Diethylstilbestrol (DES)', names: ['diethylstilbestrol'], text: 'Diethylstilbestrol (DES)' },
  { id: 'nitroimidazoles', group: 'Nitroimidazoles', names: ['dimetridazole', 'ipronidazole', 'metronidazole', 'ronidazole', 'tinidazole'], text: 'Dimetridazole, ipronidazole and other nitroimidazoles' },
  { id: 'furazolidone', group: 'Furazolidone', names: ['furazolidone'], text: 'Furazolidone' },
  { id: 'nitrofurazone', group: 'Nitrofurazone', names: ['nitrofurazone'], text: 'Nitrofurazone' },
  { id: 'fluoroquinolones', group: 'Fluoroquinolones', names: ['enrofloxacin', 'danofloxacin', 'ciprofloxacin', 'marbofloxacin', 'orbifloxacin', 'difloxacin', 'sarafloxacin', 'pradofloxacin', 'baytril', 'advocin', 'a180'], text: 'Fluoroquinolones' },
  { id: 'glycopeptides', group: 'Glycopeptides', names: ['vancomycin', 'avoparcin'], text: 'Glycopeptides' },
  { id: 'phenylbutazone', group: 'Phenylbutazone', names: ['phenylbutazone', 'bute'], species: ['cattle'], femaleDairyOnly: true, text: 'Phenylbutazone in female dairy cattle 20 months of age or older' },
  { id: 'cephalosporins', group: 'Cephalosporins (not cephapirin)', names: ['ceftiofur', 'cefquinome', 'cefovecin', 'cefpodoxime', 'cephalexin', 'cefalexin', 'cefazolin', 'cefadroxil', 'ceftriaxone', 'cefotaxime', 'naxcel', 'excenel', 'excede'], species: ['cattle', 'swine', 'pig', 'poultry', 'chicken', 'turkey'], text: 'Cephalosporins (except cephapirin) in cattle, swine, chickens or turkeys: for disease prevention; at unapproved doses, frequencies, durations or routes; or in an unapproved major-species class (e.g. a label for beef cattle used in dairy cattle)' },
  { id: 'sulfonamides', group: 'Sulfonamides', names: ['sulfamethazine', 'sulfadiazine', 'sulfamethoxazole', 'sulfathiazole', 'sulfaquinoxaline', 'sulfachloropyridazine', 'sulfamerazine', 'sulmet'], species: ['cattle'], femaleDairyOnly: true, text: 'Sulfonamide drugs in lactating dairy cattle (except approved uses of sulfadimethoxine, sulfabromomethazine and sulfaethoxypyridazine)' },
  { id: 'adamantanes', group: 'Adamantanes / neuraminidase inhibitors', names: ['amantadine', 'rimantadine', 'oseltamivir', 'zanamivir', 'peramivir'], species: ['poultry', 'chicken', 'turkey', 'duck'], text: 'Adamantane and neuraminidase-inhibitor classes in chickens, turkeys and ducks' },
]);
