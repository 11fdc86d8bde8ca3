// A movie and a script that call each other. Takes the movie's path as an optional argument.

var movie = [scriptArgs[0], "player.svg", "examples/player.svg"].filter(function (path) {
    return path && new File(path).exists;
})[0];
if (!movie)
    throw new Error("Give the path of player.svg as an argument.");

var dialog = new Window("dialog", "Player");
dialog.alignChildren = "fill";
var player = dialog.add("lumexplayer");

var question = dialog.add("group");
question.add("statictext", undefined, "Your age on Earth:");
var age = question.add("edittext", undefined, "30");
age.characters = 5;
var answer = dialog.add("statictext", undefined, "Choose a planet.");
var buttons = dialog.add("group");
buttons.alignment = "center";

// The movie calls this as soon as it is loaded...
player.onPlanets = function (planets) {
    planets.forEach(function (planet) {
        buttons.add("button", undefined, planet).onClick = function () {
            var years = player.invokePlayerFunction("ageOn", planet);
            answer.text = "On " + planet + " you are " + years.toFixed(1) + " years old.";
        };
    });
};

// ...and this while it works out an answer.
player.getAge = function () {
    return Number(age.text) || 0;
};

player.loadMovie(movie);
dialog.show();
